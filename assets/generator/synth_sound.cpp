/*
 * Creates zero-filled sounds; the frame count is rounded to the nearest sample, and mono leaves
 * the right channel empty.
 */
#include "assets/generator/synth_sound.h"

#include <cmath>

namespace assets {

Sound silence(int sampleRate, double seconds, bool stereo) {
    Sound sound;
    sound.sampleRate = sampleRate;
    const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    sound.left.assign(frames, 0.0f);
    if (stereo) sound.right.assign(frames, 0.0f);
    return sound;
}

} // namespace assets
