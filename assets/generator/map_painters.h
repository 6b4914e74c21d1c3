// The map painters: terrain tiles, overview cells, transitions, pieces,
// places, fog and the cursor overlays. paintMapPicture (map_art.cpp) asks
// each group in turn; a group answers std::nullopt for names it does not own.
#pragma once

#include "assets/generator/brushes.h"
#include "assets/generator/catalogue.h"
#include "assets/generator/heraldry.h"

#include <optional>
#include <string_view>

namespace assets::map {

enum class Terrain {
    Grass,
    Hills,
    Mountain,
    WoodedHill,
    Forest,
    Water,
    IcyWastes,
    Desert,
    Snow,
    SnowMountain
};

// The terrain's bare ground at tile coordinates (x, y). It repeats on the hex
// lattice, so two tiles of one terrain meet without a seam and a transition
// strip can continue its neighbour's ground exactly.
Rgba groundColour(Terrain terrain, float x, float y);

// The flat, schematic colour of a terrain in the classic tile set.
Rgba classicColour(Terrain terrain);

// A whole hex of bare ground (transparent outside the hex).
Picture groundTile(Terrain terrain);

// Features shared by terrain tiles and places. (x, y) is the foot of the
// feature in tile coordinates.
void drawTree(Picture& picture, float x, float y, float size, std::uint32_t seed);
// The leafy crown of a broad-leaved tree centred on (x, y), as drawTree draws
// it above the trunk.
void drawCrown(Picture& picture, float x, float y, float size, std::uint32_t seed);
void drawConifer(Picture& picture, float x, float y, float size, bool snowy, std::uint32_t seed);
void drawPeak(Picture& picture, float x, float y, float halfWidth, float height, bool snowy,
              std::uint32_t seed);
void drawGrassTuft(Picture& picture, float x, float y, Rgba colour, std::uint32_t seed);

// Groups of pictures, by catalogue entry (name and size).
std::optional<Picture> paintTerrainPicture(const Entry& entry);
std::optional<Picture> paintOverviewPicture(const Entry& entry);
std::optional<Picture> paintTransitionPicture(const Entry& entry);
std::optional<Picture> paintLegionPicture(const Entry& entry);
std::optional<Picture> paintPlacePicture(const Entry& entry);
std::optional<Picture> paintFogPicture(const Entry& entry);
std::optional<Picture> paintCursorPicture(const Entry& entry);
std::optional<Picture> paintMarkerPicture(const Entry& entry);

} // namespace assets::map
