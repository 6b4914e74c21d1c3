// The game's one source of random numbers.
#pragma once

#include <cstdint>
#include <random>

namespace media {

class Random {
  public:
    void seed(std::uint32_t s) { engine_.seed(s); }
    // Uniform in [low, high], both ends included; low when the range is empty.
    int range(int low, int high);

  private:
    std::mt19937 engine_;
};

} // namespace media
