#include "assets/generator/sounds.h"

#include "assets/generator/vorbis_encoder.h"
#include "assets/generator/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

// A soft two-note drone, faded in and out, until the real pieces land.
Sound drone(double seconds, double frequency, bool stereo) {
    Sound sound = silence(44100, seconds, stereo);
    const double fade = 0.05 * sound.sampleRate;
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const double t = static_cast<double>(i) / sound.sampleRate;
        const double edge = std::min(
            {1.0, static_cast<double>(i) / fade, static_cast<double>(sound.frames() - i) / fade});
        const double value = 0.2 * edge *
                             (std::sin(2 * std::numbers::pi * frequency * t) +
                              0.5 * std::sin(2 * std::numbers::pi * frequency * 1.5 * t));
        sound.left[i] = static_cast<float>(value);
        if (stereo) sound.right[i] = static_cast<float>(value);
    }
    return sound;
}

} // namespace

std::vector<std::uint8_t> synthesiseSound(const Entry& entry) {
    if (entry.kind == Kind::Wav) return encodeWav(drone(0.4, 330, false));
    const bool music = entry.name.starts_with("SLMusic") || entry.name == "victoryChorus.ogg";
    return encodeOggVorbis(drone(music ? 75 : 1, 110 + entry.name.size() * 7, music), 0.3f);
}

} // namespace assets
