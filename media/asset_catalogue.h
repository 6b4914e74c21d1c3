// Named resources compiled into the program. Names are looked up after the
// "incbin::" prefix (matched in any letter case); the first registration of a
// name stands.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace media {

class AssetCatalogue {
  public:
    // Registers `bytes` under `name` unless the name is already registered.
    // Returns whether it was added.
    bool add(std::string_view name, std::span<const std::uint8_t> bytes);
    // For "incbin::name" in any case of the prefix: the registered bytes.
    // For other names, and unregistered ones: nothing.
    std::optional<std::span<const std::uint8_t>> find(std::string_view resourceName) const;
    static bool isEmbeddedName(std::string_view resourceName);
    std::size_t size() const { return entries_.size(); }

  private:
    std::map<std::string, std::span<const std::uint8_t>, std::less<>> entries_;
};

} // namespace media
