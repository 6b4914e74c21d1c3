// The groups of front-end and panel pictures. Each painter answers for the
// names of its group and returns std::nullopt for every other name.
#pragma once

#include "assets/generator/lettering.h"
#include "assets/generator/painters.h"

#include <optional>

namespace assets {

std::optional<Picture> paintMenuPicture(const Entry& entry, const PaintContext& context);
std::optional<Picture> paintSplashPicture(const Entry& entry, const PaintContext& context);
std::optional<Picture> paintPanelPicture(const Entry& entry, const PaintContext& context);
std::optional<Picture> paintControlPicture(const Entry& entry, const PaintContext& context);
std::optional<Picture> paintPortraitPicture(const Entry& entry, const PaintContext& context);
std::optional<Picture> paintPhotoPicture(const Entry& entry, const PaintContext& context);

// The title face (tWarden.ttf) used by every caption, button and heading.
inline Typeface titleFace(const PaintContext& context) {
    return Typeface(context.fontDirectory / "tWarden.ttf");
}

// The body face (sylfaen.ttf): plain, unmistakable figures for the number pad.
inline Typeface bodyFace(const PaintContext& context) {
    return Typeface(context.fontDirectory / "sylfaen.ttf");
}

} // namespace assets
