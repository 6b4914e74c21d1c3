// The bridge tile: a river from the top of the hex to the bottom and a road
// across it from side to side. The river is centred on the hex's top and
// bottom points, so it opens onto both upper and both lower edges and joins
// a water tile whichever of them the river on the map comes through. Its
// water is the water tiles' own lattice-repeating ground, so it runs on into
// them without a seam.

#include "assets/generator/map_bridge.h"

#include "assets/generator/map_painters.h"
#include "assets/generator/map_place_ground.h"

#include <algorithm>
#include <cmath>

namespace assets::map {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kMiddleX = kTileWidth / 2.0f;
constexpr float kRoadY = 38.0f; // the road crosses between the hex's side edges

// The river's middle line: a gentle S that starts and ends on the hex's
// points and passes the middle under the bridge.
float riverMiddle(float y) {
    return kMiddleX + 2.5f * std::sin(kTwoPi * y / static_cast<float>(kTileHeight));
}

// Narrow where the bridge spans it, wider towards the ends where it opens
// into the neighbouring water.
float riverHalfWidth(float y) {
    const float fromMiddle = std::abs(y - kRoadY) / kRoadY;
    return 10.0f + 4.0f * fromMiddle * fromMiddle;
}

// How far (x, y) lies beyond the river's bank; negative in the water.
float pastBank(float x, float y) {
    return std::abs(x - riverMiddle(y)) - riverHalfWidth(y);
}

// A worn gravel road with two cart ruts, running from side to side so it
// reaches the land on both banks.
void paintRoad(Picture& tile) {
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (!insideHex(x, y)) continue;
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float across = std::abs(fy - kRoadY);
            const float worn = smoothstep(6.5f, 4.0f, across);
            if (worn <= 0.0f) continue;
            const Rgba gravel = mix(trampledEarth(fx, fy), rgb(184, 176, 158),
                                    0.45f + 0.15f * valueNoise(fx * 0.8f, fy * 0.8f, 331));
            blend(tile, x, y, gravel, worn);
            const float rut = std::abs(across - 2.5f);
            if (rut < 0.8f) blend(tile, x, y, rgb(84, 74, 62, 90), 0.8f - rut);
        }
    }
}

void paintRiver(Picture& tile) {
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (!insideHex(x, y)) continue;
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float beyond = pastBank(fx, fy);
            // Dark, wet earth along the banks, then the water.
            if (beyond < 2.5f)
                blend(tile, x, y, scaled(trampledEarth(fx, fy), 0.68f),
                      std::min(1.0f, 2.5f - beyond) * 0.9f);
            if (beyond < 0.5f)
                blend(tile, x, y, groundColour(Terrain::Water, fx, fy),
                      std::clamp(0.5f - beyond, 0.0f, 1.0f));
        }
    }
}

// One arch of dressed stone from bank to bank, seen from above with its
// downstream face showing, lit from the north-west like the strongholds.
void paintStoneBridge(Picture& tile) {
    const float left = kMiddleX - riverHalfWidth(kRoadY) - 5.0f;
    const float right = kMiddleX + riverHalfWidth(kRoadY) + 5.0f;
    const float deckTop = kRoadY - 6.0f, deckBottom = kRoadY + 6.0f, faceBottom = deckBottom + 5.0f;
    const Rgba stone = rgb(160, 150, 134);

    // The bridge's shadow falls on the water only; the banks rise to meet it.
    for (int y = static_cast<int>(deckBottom); y < static_cast<int>(faceBottom + 3.0f); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const float inWater = std::clamp(
                -pastBank(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
            blend(tile, x, y, rgb(10, 20, 40, 100), inWater);
        }
    // The face: courses of stone, with the arch's dark opening over the water.
    for (int y = static_cast<int>(deckBottom); y < static_cast<int>(faceBottom); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float archX = (fx - kMiddleX) / (riverHalfWidth(kRoadY) - 2.0f);
            const float archY = (fy - faceBottom) / 4.0f;
            if (archX * archX + archY * archY < 1.0f) {
                blend(tile, x, y, rgb(22, 34, 56));
                continue;
            }
            const bool mortar = (y - static_cast<int>(deckBottom)) % 3 == 2 ||
                                (x + (y - static_cast<int>(deckBottom)) / 3 * 3) % 5 == 0;
            blend(tile, x, y, scaled(stone, mortar ? 0.58f : 0.72f));
        }
    }
    // The deck, paved across, between two parapets.
    fillRect(tile, left, deckTop, right, deckBottom, stone);
    for (float x = left + 3.0f; x < right; x += 4.0f)
        drawLine(tile, {x, deckTop + 2.0f}, {x, deckBottom - 2.0f}, 0.6f, rgb(110, 102, 92, 150));
    fillRect(tile, left, deckTop - 1.0f, right, deckTop + 1.5f, rgb(204, 196, 182));
    fillRect(tile, left, deckBottom - 1.5f, right, deckBottom, rgb(112, 104, 96));
    // The parapets splay out onto the banks and end in posts.
    for (const float side : {-1.0f, 1.0f}) {
        const float end = side < 0 ? left : right, splay = end + side * 4.0f;
        drawLine(tile, {end, deckTop}, {splay, deckTop - 3.0f}, 2.2f, rgb(204, 196, 182));
        drawLine(tile, {end, deckBottom - 0.5f}, {splay, deckBottom + 2.5f}, 2.2f,
                 rgb(112, 104, 96));
        fillRect(tile, splay - 1.5f, deckTop - 4.5f, splay + 1.5f, deckTop - 1.5f,
                 rgb(214, 206, 192));
        fillRect(tile, splay - 1.5f, deckBottom + 1.5f, splay + 1.5f, deckBottom + 4.5f,
                 rgb(124, 116, 106));
    }
}

} // namespace

Picture paintedBridge() {
    Picture tile = earthTile();
    paintRoad(tile);
    paintRiver(tile);
    paintStoneBridge(tile);
    clipToHex(tile);
    return tile;
}

Picture classicBridge() {
    const Rgba ink = rgb(36, 30, 26);
    Picture tile = transparentPicture(kTileWidth, kTileHeight);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (!insideHex(x, y)) continue;
            const float fx = static_cast<float>(x) + 0.5f;
            if (std::abs(fx - kMiddleX) < 11.0f)
                tile.at(x, y) = classicColour(Terrain::Water);
            else if (std::abs(static_cast<float>(y) + 0.5f - kRoadY) < 4.0f)
                tile.at(x, y) = scaled(classicPlaceColour(x, y), 0.86f); // the road
            else
                tile.at(x, y) = classicPlaceColour(x, y);
        }
    }
    // The water tiles' wave marks, so the channel reads as river.
    for (const float y : {14.0f, 62.0f})
        for (int i = 0; i < 3; ++i) {
            const float x0 = 20.5f + static_cast<float>(i) * 5.0f;
            drawLine(tile, {x0, y + (i % 2 ? 1.5f : -1.5f)}, {x0 + 5, y + (i % 2 ? -1.5f : 1.5f)},
                     1.1f, rgb(160, 196, 232));
        }
    fillRect(tile, 13, kRoadY - 6, 43, kRoadY + 6, ink);
    fillRect(tile, 14, kRoadY - 5, 42, kRoadY + 5, rgb(170, 120, 70));
    for (float x = 17.0f; x < 42.0f; x += 3.0f)
        drawLine(tile, {x, kRoadY - 4.5f}, {x, kRoadY + 4.5f}, 0.7f, rgb(130, 88, 50));
    strokeHex(tile, 0.0f, 1.0f, rgb(0, 0, 0, 70));
    return tile;
}

} // namespace assets::map
