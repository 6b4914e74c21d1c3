// A picture being painted: straight RGBA, with the small set of brushes the
// painters share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

static_assert(sizeof(Rgba) == 4, "pictures are stored as packed RGBA bytes");

class Picture {
  public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[y * width_ + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    const std::vector<Rgba>& pixels() const { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

} // namespace assets
