// Amplitude envelopes.
#pragma once

namespace assets {

// Attack, decay to the sustain level while the note is held, then release.
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.1;

    // The level `t` seconds after the note began, for a note held `held` seconds.
    double level(double t, double held) const;
};

} // namespace assets
