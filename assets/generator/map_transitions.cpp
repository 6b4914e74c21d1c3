// Transition strips: soft, ragged borders laid over the edge between a tile
// and a neighbour of another terrain. Each strip continues the neighbour's
// own ground across the edge and fades it out into the tile, so the hard hex
// border disappears.
//
// Forest and water meet as a wooded bank instead: the canopy's dark ground
// would barely show against dark water, leaving the hex line hard.
//
// Names: "trans-" edge "-" own letter "-" neighbour letter variant ".png".
// The game draws the strip at a fixed offset from the tile that owns it:
// right edge at (51, 18), top-right at (24, 0), bottom-right at (25, 57).

#include "assets/generator/map_painters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

const Rgba kFoam = rgb(214, 228, 232);

std::uint32_t stripSeed(const Edge& edge, char own, char other, int variant) {
    return static_cast<std::uint32_t>(own) * 131u + static_cast<std::uint32_t>(other) * 17u +
           static_cast<std::uint32_t>(variant) * 7919u +
           static_cast<std::uint32_t>(edge.code.size());
}

// The ragged line along the edge where one ground gives way to the other:
// `beyond` moved by up to half `amplitude` either way.
float raggedLine(float beyond, float along, float length, float amplitude, std::uint32_t seed) {
    return beyond + (fbm(along * length * 0.22f, 0.5f, seed, 3) - 0.5f) * amplitude;
}

// Forest against water. Along a ragged waterline the water bites into the
// wood here and there, with a dark, shaded rim and a thread of foam; tree
// crowns lean out over the water between the bites and throw their shadows
// on it, so nothing follows the hex line.
Picture paintForestShore(const Entry& entry, const Edge& edge, char own, int variant) {
    Picture strip = transparentPicture(entry.width, entry.height);
    const std::uint32_t seed = stripSeed(edge, own, own == 's' ? 'w' : 's', variant);
    // `beyond` grows towards the neighbour; this sign turns it towards the wood.
    const float towardWood = own == 'w' ? -1.0f : 1.0f;

    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const float tx = edge.offset.x + static_cast<float>(x) + 0.5f;
            const float ty = edge.offset.y + static_cast<float>(y) + 0.5f;
            const auto [beyond, along, length] = edgePosition(edge.from, edge.to, {tx, ty});
            if (along < 0.0f || along > 1.0f) continue;
            const float corners = smoothstep(0.0f, 4.0f, std::min(along, 1.0f - along) * length);
            const float woodward = raggedLine(beyond, along, length, 9.0f, seed) * towardWood;
            const bool onWoodTile = beyond * towardWood > 0.0f;
            Rgba colour;
            float alpha = corners;
            if (woodward < 0.0f) {
                // Water, shaded under the bank, with foam at its edge. On the
                // water tile it only needs to cover the rim.
                colour = mix(groundColour(Terrain::Water, tx, ty), rgb(16, 34, 52),
                             0.6f * (1.0f - smoothstep(0.0f, 3.5f, -woodward)));
                colour = mix(colour, kFoam,
                             0.55f * smoothstep(-1.6f, -0.8f, woodward) *
                                 (1.0f - smoothstep(-0.6f, 0.0f, woodward)));
                if (!onWoodTile) alpha *= 1.0f - smoothstep(3.5f, 5.0f, -woodward);
            } else if (!onWoodTile) {
                // The wood's floor reaching over the hex line.
                colour = groundColour(Terrain::Forest, tx, ty);
            } else {
                continue; // the wood's own picture
            }
            if (alpha <= 0.0f) continue;
            colour.a = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
            strip.at(x, y) = colour;
        }
    }

    // Crowns along the edge, on the hex line or just inside the wood, reaching
    // out over the water; a few gaps are left so the water's bites show.
    Rng rng(seed ^ 0x5eedu);
    const float dx = edge.to.x - edge.from.x, dy = edge.to.y - edge.from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const Point toWood{dy / length * towardWood, -dx / length * towardWood};
    struct Crown {
        Point at;
        float size;
        std::uint32_t seed;
    };
    std::vector<Crown> crowns;
    for (float along = rng.range(3.0f, 5.0f); along < length - 3.5f;
         along += rng.range(2.8f, 5.2f)) {
        if (rng.uniform() < 0.2f) continue;
        const float inward = rng.range(-1.4f, 1.4f);
        const Point at{edge.from.x + dx * along / length + toWood.x * inward - edge.offset.x,
                       edge.from.y + dy * along / length + toWood.y * inward - edge.offset.y};
        crowns.push_back({at, rng.range(4.6f, 6.2f), rng.next()});
    }
    for (const Crown& crown : crowns)
        fillEllipse(strip, crown.at.x + 1.6f, crown.at.y + 1.4f, crown.size * 0.7f,
                    crown.size * 0.55f, rgb(0, 0, 0, 80), 1.5f);
    // Top to bottom, so nearer crowns overlap farther ones.
    std::sort(crowns.begin(), crowns.end(),
              [](const Crown& a, const Crown& b) { return a.at.y < b.at.y; });
    for (const Crown& crown : crowns)
        drawCrown(strip, crown.at.x, crown.at.y, crown.size, crown.seed);
    return strip;
}

Picture paintStrip(const Entry& entry, const Edge& edge, char own, char other, int variant) {
    Picture strip = transparentPicture(entry.width, entry.height);
    const Terrain neighbour = *terrainOfLetter(other);
    const bool shore = (own == 's') != (other == 's');
    const std::uint32_t seed = stripSeed(edge, own, other, variant);

    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const float tx = edge.offset.x + static_cast<float>(x) + 0.5f;
            const float ty = edge.offset.y + static_cast<float>(y) + 0.5f;
            const auto [beyond, along, length] = edgePosition(edge.from, edge.to, {tx, ty});
            if (along < 0.0f || along > 1.0f) continue;
            // A ragged line where the neighbour's ground gives way to ours.
            const float ragged = raggedLine(beyond, along, length, 6.0f, seed);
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
                colour = mix(colour, kFoam, rim * 0.7f);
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
    const bool forestShore = (own == 's' && other == 'w') || (own == 'w' && other == 's');
    for (const Edge& edge : kEdges) {
        if (edge.code != code) continue;
        return forestShore ? paintForestShore(entry, edge, own, variant)
                           : paintStrip(entry, edge, own, other, variant);
    }
    return std::nullopt;
}

} // namespace assets::map
