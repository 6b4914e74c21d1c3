// Band-limited oscillators.
#pragma once

#include <cmath>

namespace assets {

// A sawtooth with polyBLEP corrections, so high notes do not alias.
class SawOscillator {
  public:
    SawOscillator(double sampleRate, double startPhase = 0)
        : rate_(sampleRate), phase_(startPhase - std::floor(startPhase)) {}

    // The next sample at `frequency`, which may change every sample (vibrato).
    float next(double frequency);

  private:
    double rate_;
    double phase_;
};

// A sine whose frequency may change every sample.
class SineOscillator {
  public:
    SineOscillator(double sampleRate, double startPhase = 0)
        : rate_(sampleRate), phase_(startPhase - std::floor(startPhase)) {}
    float next(double frequency);

  private:
    double rate_;
    double phase_;
};

// Equal-tempered frequency of a MIDI note number (69 = A 440 Hz).
double noteFrequency(double midiNote);

} // namespace assets
