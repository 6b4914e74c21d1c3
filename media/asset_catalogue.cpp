/*
 * Keeps embedded bytes under bare names. find accepts only names that start with the "incbin::"
 * prefix in any letter case, strips the prefix, and looks up the rest by string_view through the
 * transparent comparator.
 */
#include "media/asset_catalogue.h"

#include "media/text.h"

namespace media {

namespace {
constexpr std::string_view embeddedPrefix = "incbin::";
}

bool AssetCatalogue::add(std::string_view name, std::span<const std::uint8_t> bytes) {
    return entries_.emplace(std::string(name), bytes).second;
}

std::optional<std::span<const std::uint8_t>>
AssetCatalogue::find(std::string_view resourceName) const {
    if (!isEmbeddedName(resourceName)) return std::nullopt;
    // Case is ignored only in the prefix: "INCBIN::Foo" finds "Foo" but not "foo".
    const auto entry = entries_.find(resourceName.substr(embeddedPrefix.size()));
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
}

bool AssetCatalogue::isEmbeddedName(std::string_view resourceName) {
    return resourceName.size() >= embeddedPrefix.size() &&
           equalsIgnoreCase(resourceName.substr(0, embeddedPrefix.size()), embeddedPrefix);
}

} // namespace media
