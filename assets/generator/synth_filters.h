// Filters for shaping oscillators and noise.
#pragma once

namespace assets {

// A second-order section with the usual audio-cookbook responses. Cutoffs are
// clamped below the Nyquist frequency so sweeps may overshoot safely.
class Biquad {
  public:
    void setLowPass(double sampleRate, double frequency, double q);
    void setHighPass(double sampleRate, double frequency, double q);
    // Peak gain 1 at `frequency`.
    void setBandPass(double sampleRate, double frequency, double q);

    float process(float in) {
        const double out = b0_ * in + z1_;
        z1_ = b1_ * in - a1_ * out + z2_;
        z2_ = b2_ * in - a2_ * out;
        return static_cast<float>(out);
    }

  private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// A gentle 6 dB-per-octave low-pass.
class OnePole {
  public:
    void setLowPass(double sampleRate, double frequency);
    float process(float in) {
        state_ += coefficient_ * (in - state_);
        return static_cast<float>(state_);
    }

  private:
    double coefficient_ = 1;
    double state_ = 0;
};

} // namespace assets
