// What one generator program makes. The picture generator and the sound
// generator share the driver in main.cpp and each supplies these two.
#pragma once

#include "assets/generator/catalogue.h"

#include <filesystem>

namespace assets {

// Whether this program makes assets of `kind`.
bool makesKind(Kind kind);

// Writes the asset `entry` names into `target`; `fontDirectory` holds the two
// fonts. Returns false on failure.
bool produceAsset(const Entry& entry, const std::filesystem::path& target,
                  const std::filesystem::path& fontDirectory);

// Whether this program also writes the embedding table (only one of them does).
bool writesEmbeddingTable();

} // namespace assets
