// Materials of the front end and the panels: parchment, velvet, carved
// wood, bevelled plates and rounded shapes with painted shading. Built on
// the shared brushes.
#pragma once

#include "assets/generator/brushes.h"
#include "assets/generator/picture.h"

#include <cstdint>
#include <vector>

namespace assets {

// Paper with blotches, fibres and darker foxing toward the edges; covers the
// whole picture.
void paintParchment(Picture& picture, Rgba light, Rgba dark, std::uint32_t seed);

// Darkens toward the border: `strength` 0 (none) … 1 (black corners).
void vignette(Picture& picture, float strength);

// Multiplies the brightness of every pixel by 1 ± `amount` of fractal noise
// of the given feature size, leaving alpha alone: brush texture for flat fills.
void grain(Picture& picture, float featureSize, float amount, std::uint32_t seed);

// Coverage of a rectangle with rounded corners at pixel centre (px, py).
float roundedRectCoverage(float px, float py, float x0, float y0, float x1, float y1, float radius);
void fillRoundedRect(Picture& picture, float x0, float y0, float x1, float y1, float radius,
                     Rgba colour);

// A raised (or, with `sunken`, pressed-in) bevel of `width` along the inside
// of the rectangle: light on the top and left, shadow on the bottom and right.
void bevel(Picture& picture, int x0, int y0, int x1, int y1, int width, bool sunken,
           float strength = 1.0f);

// A polygon painted as a rounded solid lit from the upper left: dark body,
// lighter core pulled toward the light, texture added by `grain`.
void shadedPolygon(Picture& picture, const std::vector<Point>& points, Rgba colour,
                   float depth = 1.0f);
void shadedEllipse(Picture& picture, float cx, float cy, float rx, float ry, Rgba colour,
                   float depth = 1.0f);

// Gilt line: a bright core with a darker edge, for frames and trims.
void giltLine(Picture& picture, Point from, Point to, float width);

// Frames a vignette picture: a dark carved border of `width` with a gilt inner rim.
void frameVignette(Picture& picture, int width);

} // namespace assets
