// The sound generator: the music, the victory chorus and the sound effects.
#include "assets/generator/produce.h"
#include "assets/generator/sounds.h"

#include <fstream>

namespace assets {

bool makesKind(Kind kind) {
    return kind == Kind::Ogg || kind == Kind::Wav;
}

bool writesEmbeddingTable() {
    return false;
}

bool produceAsset(const Entry& entry, const std::filesystem::path& target,
                  const std::filesystem::path&) {
    const std::vector<std::uint8_t> bytes = synthesiseSound(entry);
    if (bytes.empty()) return false;
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace assets
