// The fog of war: an opaque cloud over unexplored tiles, a dim veil over
// explored tiles out of sight, and soft veil edges reaching into a watched
// neighbour. Cloud and veil repeat on the hex lattice, so where pieces
// overlap their neighbours the pattern continues without a seam.

#include "assets/generator/map_painters.h"

#include <algorithm>
#include <cmath>

namespace assets::map {

namespace {

const Rgba kVeil = rgb(8, 10, 22);

float veilAlpha(float x, float y) {
    return 0.46f + 0.12f * (tileFbm(x, y, 3, 900, 3) - 0.5f);
}

Rgba cloudColour(float x, float y) {
    // Fine billows only: a coarse pattern would repeat visibly tile by tile.
    const float billow = tileFbm(x, y, 5, 910, 3);
    const float wisps = tileFbm(x, y, 9, 911, 2);
    return mix(rgb(22, 24, 32), rgb(52, 56, 68),
               std::clamp(billow * 1.2f - 0.3f + 0.3f * (wisps - 0.5f), 0.0f, 1.0f));
}

Picture veil() {
    Picture picture = transparentPicture(kTileWidth, kTileHeight);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (insideHex(x, y))
                picture.at(x, y) = withAlpha(
                    kVeil, veilAlpha(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    return picture;
}

// Drawn 5 left and 2 above the tile, so it overhangs every side a little.
Picture cloud(const Entry& entry) {
    Picture picture = transparentPicture(entry.width, entry.height);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float tx = static_cast<float>(x - 5) + 0.5f,
                        ty = static_cast<float>(y - 2) + 0.5f;
            const float border = static_cast<float>(
                std::min({x, y, picture.width() - 1 - x, picture.height() - 1 - y}));
            const float alpha = smoothstep(-4.5f, 0.5f, hexDistance(tx, ty)) *
                                std::min(1.0f, (border + 0.5f) / 2.0f);
            if (alpha > 0.0f) picture.at(x, y) = withAlpha(cloudColour(tx, ty), alpha);
        }
    }
    return picture;
}

struct FogEdge {
    std::string_view name;
    Point offset; // where the game draws the piece, from the veiled tile
    Point from, to;
};

constexpr FogEdge kFogEdges[] = {
    {"fog-r-visit-clear.png", {56, 18}, {56, 18}, {56, 57}},
    {"fog-l-visit-clear.png", {-5, 18}, {0, 57}, {0, 18}},
    {"fog-tr-visit-clear.png", {30, -2}, {28, 0}, {56, 18}},
    {"fog-tl-visit-clear.png", {-3, -3}, {0, 18}, {28, 0}},
    {"fog-br-visit-clear.png", {30, 57}, {56, 57}, {28, 75}},
    {"fog-bl-visit-clear.png", {-7, 57}, {28, 75}, {0, 57}},
};

// The veil fading out past one edge of the veiled tile.
Picture veilEdge(const Entry& entry, const FogEdge& edge) {
    Picture picture = transparentPicture(entry.width, entry.height);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Point p{edge.offset.x + static_cast<float>(x) + 0.5f,
                          edge.offset.y + static_cast<float>(y) + 0.5f};
            const auto [beyond, along, length] = edgePosition(edge.from, edge.to, p);
            if (beyond <= 0.0f || hexDistance(p.x, p.y) > 0.0f) continue;
            const float ends = smoothstep(-0.05f, 0.12f, along) * smoothstep(1.05f, 0.88f, along);
            const float alpha = veilAlpha(p.x, p.y) * smoothstep(5.0f, 0.0f, beyond) * ends;
            if (alpha > 0.0f) picture.at(x, y) = withAlpha(kVeil, alpha);
        }
    }
    return picture;
}

} // namespace

std::optional<Picture> paintFogPicture(const Entry& entry) {
    if (entry.name == "visited.png") return veil();
    if (entry.name == "notVisited.png") return cloud(entry);
    for (const FogEdge& edge : kFogEdges)
        if (entry.name == edge.name) return veilEdge(entry, edge);
    return std::nullopt;
}

} // namespace assets::map
