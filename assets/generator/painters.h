// Painters: one per group of pictures. Each paints the named picture at the
// size the catalogue gives, deterministically.
#pragma once

#include "assets/generator/catalogue.h"
#include "assets/generator/picture.h"

#include <filesystem>
#include <optional>

namespace assets {

struct PaintContext {
    std::filesystem::path fontDirectory; // holds sylfaen.ttf and tWarden.ttf for lettering
};

// Paints the picture of `entry` (a Png entry).
Picture paintPicture(const Entry& entry, const PaintContext& context);

} // namespace assets
