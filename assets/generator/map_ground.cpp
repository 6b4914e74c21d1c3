// Bare ground of every terrain. Each texture is built from noise and waves
// that repeat on the hex lattice, so equal terrains join seamlessly.

#include "assets/generator/map_painters.h"

#include <cmath>

namespace assets::map {

namespace {

constexpr float kTwoPi = 6.2831853f;

// Position along the lattice vectors (56, 0) and (28, 57): whole steps of
// either move to the same spot of the neighbouring tile.
struct Lattice {
    float u, v;
};

Lattice latticeAt(float x, float y) {
    const float v = y / static_cast<float>(kRowStep);
    return {(x - 28.0f * v) / static_cast<float>(kTileWidth), v};
}

// A wave with `a` crests per tile across and `b` per row down, bent by noise.
float wave(float x, float y, int a, int b, float bend, std::uint32_t seed) {
    const Lattice l = latticeAt(x, y);
    const float warp = bend * tileFbm(x, y, 2, seed, 2);
    return 0.5f +
           0.5f * std::sin(kTwoPi * (static_cast<float>(a) * l.u + static_cast<float>(b) * l.v) +
                           warp);
}

// Three-stop ramp: dark at 0, mid at 0.5, light at 1.
Rgba ramp(Rgba dark, Rgba mid, Rgba light, float t) {
    return t < 0.5f ? mix(dark, mid, t * 2.0f) : mix(mid, light, t * 2.0f - 1.0f);
}

float grain(float x, float y, std::uint32_t seed) {
    return tileFbm(x, y, 28, seed, 1);
}

Rgba grass(float x, float y) {
    const float patches = tileFbm(x, y, 3, 11, 4);
    const float blades = grain(x, y, 12);
    const Rgba base =
        ramp(rgb(58, 98, 38), rgb(92, 136, 56), rgb(132, 164, 74), patches * 0.8f + 0.1f);
    return scaled(base, 0.9f + 0.2f * blades);
}

Rgba hills(float x, float y) {
    const float patches = tileFbm(x, y, 3, 21, 4);
    const Rgba base =
        ramp(rgb(84, 100, 46), rgb(120, 132, 66), rgb(156, 156, 90), patches * 0.8f + 0.1f);
    return scaled(base, 0.9f + 0.2f * grain(x, y, 22));
}

Rgba rock(float x, float y) {
    const float strata = wave(x, y, 1, 5, 5.0f, 31);
    const float patches = tileFbm(x, y, 4, 32, 4);
    const Rgba base = ramp(rgb(92, 84, 72), rgb(128, 118, 100), rgb(160, 150, 130),
                           patches * 0.8f + strata * 0.3f);
    return scaled(base, 0.88f + 0.24f * grain(x, y, 33));
}

Rgba canopy(float x, float y) {
    const float crowns = tileFbm(x, y, 7, 41, 3);
    const float light = tileFbm(x, y, 2, 42, 2);
    const Rgba base =
        ramp(rgb(20, 44, 22), rgb(40, 80, 36), rgb(78, 116, 50), crowns * 1.4f - 0.2f);
    return scaled(base, 0.85f + 0.3f * light);
}

Rgba water(float x, float y) {
    const float depth = tileFbm(x, y, 2, 51, 3);
    const float ripples = wave(x, y, 2, 7, 6.0f, 52);
    Rgba base = ramp(rgb(26, 58, 110), rgb(42, 88, 148), rgb(70, 124, 176), depth);
    base = mix(base, rgb(120, 170, 210), std::pow(ripples, 8.0f) * 0.45f);
    return scaled(base, 0.95f + 0.1f * grain(x, y, 53));
}

Rgba ice(float x, float y) {
    const float sheen = tileFbm(x, y, 2, 61, 3);
    const float crack = std::abs(tileFbm(x, y, 4, 62, 3) - 0.5f);
    Rgba base = ramp(rgb(168, 196, 220), rgb(200, 222, 238), rgb(236, 246, 252), sheen);
    if (crack < 0.03f) base = mix(base, rgb(96, 140, 184), 1.0f - crack / 0.03f);
    return base;
}

Rgba sand(float x, float y) {
    const float dunes = wave(x, y, 2, 4, 4.0f, 71);
    const float patches = tileFbm(x, y, 3, 72, 3);
    const Rgba base = ramp(rgb(188, 150, 92), rgb(218, 184, 122), rgb(242, 214, 160),
                           patches * 0.6f + dunes * 0.4f);
    return scaled(base, 0.94f + 0.12f * grain(x, y, 73));
}

Rgba snow(float x, float y) {
    const float drifts = tileFbm(x, y, 3, 81, 4);
    const float ripple = wave(x, y, 1, 3, 5.0f, 82);
    const Rgba base = ramp(rgb(186, 198, 222), rgb(222, 230, 242), rgb(248, 250, 255),
                           drifts * 0.75f + ripple * 0.25f);
    return scaled(base, 0.97f + 0.06f * grain(x, y, 83));
}

Rgba snowyRock(float x, float y) {
    const float cover = tileFbm(x, y, 4, 91, 4);
    return cover > 0.42f ? snow(x, y)
                         : mix(scaled(rock(x, y), 0.8f), snow(x, y), cover / 0.42f * 0.6f);
}

// Terrains that fold into a neighbour family for borders (mountains and
// hills into plains, wooded hills into forest, snow and ice into one) get
// no transition strips against that family, so towards the rim of the hex
// their ground turns into the family's own.
float heartOfHex(float x, float y) {
    return smoothstep(3.0f, 15.0f, hexDistance(x, y));
}

} // namespace

Rgba groundColour(Terrain terrain, float x, float y) {
    switch (terrain) {
    case Terrain::Grass:
        return grass(x, y);
    case Terrain::Hills:
        return mix(grass(x, y), hills(x, y), 0.8f * heartOfHex(x, y));
    case Terrain::Mountain:
        return mix(grass(x, y), rock(x, y), heartOfHex(x, y));
    case Terrain::WoodedHill:
        return mix(canopy(x, y), hills(x, y), heartOfHex(x, y));
    case Terrain::Forest:
        return canopy(x, y);
    case Terrain::Water:
        return water(x, y);
    case Terrain::IcyWastes:
        return mix(snow(x, y), ice(x, y), heartOfHex(x, y));
    case Terrain::Desert:
        return sand(x, y);
    case Terrain::Snow:
        return snow(x, y);
    case Terrain::SnowMountain:
        return mix(snow(x, y), snowyRock(x, y), heartOfHex(x, y));
    }
    return grass(x, y);
}

Rgba classicColour(Terrain terrain) {
    switch (terrain) {
    case Terrain::Grass:
        return rgb(110, 158, 70);
    case Terrain::Hills:
        return rgb(150, 150, 84);
    case Terrain::Mountain:
        return rgb(150, 128, 100);
    case Terrain::WoodedHill:
        return rgb(98, 128, 64);
    case Terrain::Forest:
        return rgb(52, 104, 50);
    case Terrain::Water:
        return rgb(58, 104, 170);
    case Terrain::IcyWastes:
        return rgb(190, 218, 236);
    case Terrain::Desert:
        return rgb(226, 196, 130);
    case Terrain::Snow:
        return rgb(236, 240, 246);
    case Terrain::SnowMountain:
        return rgb(208, 214, 226);
    }
    return rgb(110, 158, 70);
}

Picture groundTile(Terrain terrain) {
    Picture tile = transparentPicture(kTileWidth, kTileHeight);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (insideHex(x, y))
                tile.at(x, y) = groundColour(terrain, static_cast<float>(x) + 0.5f,
                                             static_cast<float>(y) + 0.5f);
    return tile;
}

} // namespace assets::map
