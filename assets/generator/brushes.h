// Brushes shared by the painters: deterministic noise, colour arithmetic,
// soft-edged shapes, gradients and the geometry of a map hex.
//
// Every brush composites with straight-alpha "source over" and clips to the
// picture, so shapes may hang off the edges freely.
#pragma once

#include "assets/generator/picture.h"

#include <cstdint>
#include <vector>

namespace assets {

// --- Noise and randomness -------------------------------------------------

// Smooth value noise in [0, 1]: hashed lattice values, smoothstep blended.
float valueNoise(float x, float y, std::uint32_t seed);

// Fractal sum of `octaves` layers of value noise, normalised to [0, 1].
float fbm(float x, float y, std::uint32_t seed, int octaves = 4);

// Value noise that repeats every `periodX` by `periodY` lattice cells.
float periodicNoise(float x, float y, int periodX, int periodY, std::uint32_t seed);

// Fractal noise in map pixels that repeats on the hex lattice (one tile to
// the right, or one row down shifted half a tile), so neighbouring tiles
// painted with the same seed meet without a seam. `cellsPerTile` sets the
// coarsest feature size: that many noise cells across one tile.
float tileFbm(float x, float y, int cellsPerTile, std::uint32_t seed, int octaves = 4);

// Small deterministic generator for placing strokes and features.
class Rng {
  public:
    explicit Rng(std::uint32_t seed);
    std::uint32_t next();
    float uniform();                    // [0, 1)
    float range(float low, float high); // [low, high)
    int between(int low, int high);     // inclusive at both ends

  private:
    std::uint64_t state_;
};

// --- Colour ---------------------------------------------------------------

Rgba rgb(int r, int g, int b, int a = 255);
Rgba mix(Rgba from, Rgba to, float t);  // every channel, alpha included
Rgba scaled(Rgba colour, float factor); // brightness times factor, alpha kept
Rgba withAlpha(Rgba colour, float alpha);

// Composites `colour` (its own alpha times `coverage`) over the pixel.
void blend(Picture& picture, int x, int y, Rgba colour, float coverage = 1.0f);

void fill(Picture& picture, Rgba colour);

// A picture of the given size with every pixel fully transparent.
Picture transparentPicture(int width, int height);

// Hermite step from 0 at edge0 to 1 at edge1 (either order).
float smoothstep(float edge0, float edge1, float x);

// --- Shapes ---------------------------------------------------------------
// `softness` is the width in pixels of the anti-aliased rim (about 1 gives
// a crisp but smooth edge, larger values a blurred one).

struct Point {
    float x = 0, y = 0;
};

void fillCircle(Picture& picture, float cx, float cy, float radius, Rgba colour,
                float softness = 1.0f);
void fillEllipse(Picture& picture, float cx, float cy, float rx, float ry, Rgba colour,
                 float softness = 1.0f);
void fillRect(Picture& picture, float x0, float y0, float x1, float y1, Rgba colour);
// Any simple polygon (even-odd rule), soft along its outline.
void fillPolygon(Picture& picture, const std::vector<Point>& points, Rgba colour,
                 float softness = 1.0f);
// A stroke of the given width with round ends.
void drawLine(Picture& picture, Point from, Point to, float width, Rgba colour,
              float softness = 1.0f);
// Glow: colour falling off from the centre to nothing at `radius`.
void radialGlow(Picture& picture, float cx, float cy, float radius, Rgba colour);

// Vertical gradient from `top` to `bottom` over the rows y0..y1, composited.
void verticalGradient(Picture& picture, int y0, int y1, Rgba top, Rgba bottom);

// Rings every opaque shape (alpha above `threshold`) with a one-pixel border
// of `colour` on the transparent pixels next to it.
void outline(Picture& picture, Rgba colour, int threshold = 128);

// Copies `source` over `target` with its top-left corner at (x, y).
void drawPicture(Picture& target, const Picture& source, int x, int y);

// --- The map hex ------------------------------------------------------------
// A tile picture is 56 × 75 and its hex fills it: top point (28, 0), upper
// corners (0, 18) and (56, 18), lower corners (0, 57) and (56, 57), bottom
// point (28, 75). Rows are 57 apart and odd rows shift 28 left, so the
// pointed ends of neighbouring rows interlock over 18 pixels.

constexpr int kTileWidth = 56;
constexpr int kTileHeight = 75;
constexpr int kRowStep = 57;
constexpr int kHexShoulder = 18; // height of the pointed top and bottom

// Signed distance in pixels from (x, y) to the hex outline, positive
// inside. (x, y) are continuous coordinates in the tile picture.
float hexDistance(float x, float y);

// True when the centre of pixel (x, y) lies inside the hex. Pixel centres
// never fall on an outline, so every map pixel belongs to exactly one tile.
bool insideHex(int x, int y);

// Clears every pixel whose centre lies outside the hex.
void clipToHex(Picture& picture);

// Where a point lies against one edge of the hex, the edge given by its two
// corners in clockwise order: `beyond` is the distance past the edge, away
// from the tile (negative inside), `along` runs 0..1 from `from` to `to`.
struct EdgePosition {
    float beyond, along, length;
};
EdgePosition edgePosition(Point from, Point to, Point p);

// Draws the hex outline `inset` pixels inside the edge, `width` wide.
void strokeHex(Picture& picture, float inset, float width, Rgba colour);

} // namespace assets
