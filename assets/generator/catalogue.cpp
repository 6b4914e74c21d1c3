/*
 * Builds the entry list once by expanding each ASSET line of catalogue.def, keeping its order and
 * repeated names.
 */
#include "assets/generator/catalogue.h"

namespace assets {

const std::vector<Entry>& catalogue() {
    static const std::vector<Entry> entries = {
#define ASSET(name, kind, width, height, cellWidth, cells)                                         \
    Entry{name, Kind::kind, width, height, cellWidth, cells},
#include "assets/catalogue.def"
#undef ASSET
    };
    return entries;
}

} // namespace assets
