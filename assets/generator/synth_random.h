// A small seeded generator for noise and humanising: the same seed always
// gives the same sounds, on every machine.
#pragma once

#include <cstdint>

namespace assets {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // SplitMix64: fast and well spread even for neighbouring seeds.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }

    // White noise sample in [-1, 1).
    float noise() { return static_cast<float>(2.0 * uniform() - 1.0); }

  private:
    std::uint64_t state_;
};

} // namespace assets
