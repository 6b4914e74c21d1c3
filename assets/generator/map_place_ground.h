// The ground of strongholds and bridges: flagstones and trampled earth in
// muted greys and browns. Places stand among grass, forest, sand and snow
// alike and take no blending edges, so their ground keeps to tones that sit
// well beside all of them.
#pragma once

#include "assets/generator/brushes.h"

namespace assets::map {

// Packed earth and gravel at tile coordinates (x, y). It repeats on the hex
// lattice like the terrain ground, so two places side by side join without
// a seam.
Rgba trampledEarth(float x, float y);

// Flagstones laid in straight courses over the ellipse at (cx, cy) with
// radii (rx, ry). Towards the rim stones go missing and sink into the earth,
// so the paving frays into the ground instead of ending in a line.
void paveCourses(Picture& tile, float cx, float cy, float rx, float ry, std::uint32_t seed);

// Flagstones laid in rings round (cx, cy), fraying out the same way.
void paveRings(Picture& tile, float cx, float cy, float rx, float ry, std::uint32_t seed);

// A whole hex of trampled earth (transparent outside the hex).
Picture earthTile();

// The ground of places in the classic tile set at pixel (x, y): one flat
// colour stippled with gravel.
Rgba classicPlaceColour(int x, int y);

} // namespace assets::map
