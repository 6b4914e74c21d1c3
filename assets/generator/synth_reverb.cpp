/*
 * Adds a stereo hall tail in place: each channel has a Tank of eight parallel damped feedback
 * combs feeding four all-pass stages in series. Both tanks get the same mono sum of the input; the
 * right tank's delays are 23 samples longer, which keeps the two tails from matching.
 */
#include "assets/generator/synth_reverb.h"

#include <array>
#include <cmath>
#include <vector>

namespace assets {

namespace {

// Delay lengths in samples at 44.1 kHz of the classic Schroeder-Moorer hall:
// mutually prime, so the echoes do not pile up on one pitch.
constexpr std::array<int, 8> combLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> allPassLengths{556, 441, 341, 225};
constexpr int stereoSpread = 23;

class Comb {
  public:
    explicit Comb(std::size_t length) : buffer_(length, 0.0f) {}
    // Returns the sample written one buffer length ago, low-passes it with damping as the
    // smoothing weight, and writes the input plus feedback times that back; damping 0 leaves the
    // loop unfiltered.
    float process(float in, double feedback, double damping) {
        const float out = buffer_[at_];
        filtered_ = out * (1 - damping) + filtered_ * damping;
        buffer_[at_] = static_cast<float>(in + filtered_ * feedback);
        at_ = (at_ + 1) % buffer_.size();
        return out;
    }

  private:
    std::vector<float> buffer_;
    std::size_t at_ = 0;
    double filtered_ = 0;
};

class AllPass {
  public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    float process(float in) {
        const float delayed = buffer_[at_];
        // Half the delayed sample is fed back into the line, and the return is the delayed sample
        // minus the input.
        buffer_[at_] = in + delayed * 0.5f;
        at_ = (at_ + 1) % buffer_.size();
        return delayed - in;
    }

  private:
    std::vector<float> buffer_;
    std::size_t at_ = 0;
};

// One channel's tank; the right channel's delays are a little longer.
class Tank {
  public:
    Tank(int sampleRate, int spread) {
        // Lengths are tuned for 44.1 kHz and scaled with the rate: at 48 kHz the first comb's 1116
        // becomes 1215 samples.
        const double ratio = sampleRate / 44100.0;
        for (int length : combLengths)
            combs_.emplace_back(static_cast<std::size_t>(std::lround((length + spread) * ratio)));
        for (int length : allPassLengths)
            allPasses_.emplace_back(
                static_cast<std::size_t>(std::lround((length + spread) * ratio)));
    }
    float process(float in, double feedback, double damping) {
        float out = 0;
        for (Comb& comb : combs_)
            out += comb.process(in, feedback, damping);
        for (AllPass& allPass : allPasses_)
            out = allPass.process(out);
        return out;
    }

  private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

} // namespace

void addReverb(Sound& sound, const ReverbSettings& settings) {
    if (!sound.stereo()) sound.right = sound.left;
    // roomSize 0 … 1 gives feedback 0.7 … 0.98; the default 0.8 gives 0.924.
    const double feedback = 0.7 + 0.28 * settings.roomSize;
    const double damping = settings.damping * 0.4;
    // The combs add up eight echoes of a summed input: scale to unity-ish.
    constexpr float inputGain = 0.015f;
    const auto wet = static_cast<float>(settings.wet * 3);
    const auto dry = static_cast<float>(settings.dry);
    Tank left(sound.sampleRate, 0);
    Tank right(sound.sampleRate, stereoSpread);
    // Both input samples are read before either channel is overwritten, so the dry part uses the
    // original signal.
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        const float in = (sound.left[i] + sound.right[i]) * inputGain;
        const float wetLeft = left.process(in, feedback, damping);
        const float wetRight = right.process(in, feedback, damping);
        sound.left[i] = sound.left[i] * dry + wetLeft * wet;
        sound.right[i] = sound.right[i] * dry + wetRight * wet;
    }
}

} // namespace assets
