// Transition strips: soft, ragged borders laid over the edge between a tile
// and a neighbour of another terrain. Each strip continues the neighbour's
// own ground across the edge and fades it out into the tile, so the hard hex
// border disappears.
//
// Names: "trans-" edge "-" own letter "-" neighbour letter variant ".png".
// The game draws the strip at a fixed offset from the tile that owns it:
// right edge at (51, 18), top-right at (24, 0), bottom-right at (25, 57).

#include "assets/generator/map_painters.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assets::map {

namespace {

struct Edge {
    std::string_view code;
    Point offset;   // strip corner in tile coordinates
    Point from, to; // the hex edge, running clockwise round the tile
};

constexpr Edge kEdges[] = {
    {"r", {51, 18}, {56, 18}, {56, 57}},
    {"tr", {24, 0}, {28, 0}, {56, 18}},
    {"br", {25, 57}, {56, 57}, {28, 75}},
};

std::optional<Terrain> terrainOfLetter(char letter) {
    switch (letter) {
    case 'g':
        return Terrain::Grass;
    case 'd':
        return Terrain::Desert;
    case 's':
        return Terrain::Water;
    case 'w':
        return Terrain::Forest;
    case 'i':
        return Terrain::Snow; // icy wastes, snow and snowy mountains share one border
    default:
        return std::nullopt;
    }
}

Picture paintStrip(const Entry& entry, const Edge& edge, char own, char other, int variant) {
    Picture strip = transparentPicture(entry.width, entry.height);
    const Terrain neighbour = *terrainOfLetter(other);
    const bool shore = (own == 's') != (other == 's');
    const std::uint32_t seed =
        static_cast<std::uint32_t>(own) * 131u + static_cast<std::uint32_t>(other) * 17u +
        static_cast<std::uint32_t>(variant) * 7919u + static_cast<std::uint32_t>(edge.code.size());

    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const float tx = edge.offset.x + static_cast<float>(x) + 0.5f;
            const float ty = edge.offset.y + static_cast<float>(y) + 0.5f;
            const auto [beyond, along, length] = edgePosition(edge.from, edge.to, {tx, ty});
            if (along < 0.0f || along > 1.0f) continue;
            // A ragged line where the neighbour's ground gives way to ours.
            const float ragged =
                beyond + (fbm(along * length * 0.22f, 0.5f, seed, 3) - 0.5f) * 6.0f;
            float alpha = smoothstep(-4.5f, 0.0f, ragged);
            alpha *= smoothstep(5.0f, 3.0f, beyond); // fade out over the neighbour
            alpha *= smoothstep(0.0f, 4.0f,
                                std::min(along, 1.0f - along) * length); // and at the corners
            if (alpha <= 0.0f) continue;
            Rgba colour = groundColour(neighbour, tx, ty);
            if (shore) {
                // Wet, foamy rim along the waterline.
                const float rim =
                    smoothstep(-4.5f, -2.5f, ragged) * (1.0f - smoothstep(-2.5f, -0.5f, ragged));
                colour = mix(colour, rgb(214, 228, 232), rim * 0.7f);
            }
            colour.a = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
            strip.at(x, y) = colour;
        }
    }
    return strip;
}

} // namespace

std::optional<Picture> paintTransitionPicture(const Entry& entry) {
    const std::string_view name = entry.name;
    constexpr std::string_view prefix = "trans-", suffix = ".png";
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    // Remainder: <edge>-<own>-<other><variant>
    const std::string_view rest =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || rest.size() != dash + 5 || rest[dash + 2] != '-')
        return std::nullopt;
    const std::string_view code = rest.substr(0, dash);
    const char own = rest[dash + 1], other = rest[dash + 3];
    const int variant = rest[dash + 4] - '0';
    if (!terrainOfLetter(own) || !terrainOfLetter(other) || variant < 1 || variant > 2)
        return std::nullopt;
    for (const Edge& edge : kEdges)
        if (edge.code == code) return paintStrip(entry, edge, own, other, variant);
    return std::nullopt;
}

} // namespace assets::map
