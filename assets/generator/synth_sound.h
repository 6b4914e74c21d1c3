// A synthesised sound: one or two channels of float samples in -1 … 1.
#pragma once

#include <cstddef>
#include <vector>

namespace assets {

struct Sound {
    int sampleRate = 44100;
    std::vector<float> left;
    std::vector<float> right; // empty for a mono sound

    bool stereo() const { return !right.empty(); }
    std::size_t frames() const { return left.size(); }
};

// A silent sound of `seconds`, two channels when `stereo`.
Sound silence(int sampleRate, double seconds, bool stereo);

} // namespace assets
