/*
 * Gives an ADSR gain at a given time: a linear attack and decay toward sustain while the note is
 * held, then a squared fade over `release` seconds.
 */
#include "assets/generator/synth_envelope.h"

#include <algorithm>

namespace assets {

namespace {

double heldLevel(const Adsr& envelope, double t) {
    if (t < envelope.attack) return t / envelope.attack;
    const double intoDecay = t - envelope.attack;
    if (intoDecay < envelope.decay)
        return 1 - (1 - envelope.sustain) * (intoDecay / envelope.decay);
    return envelope.sustain;
}

} // namespace

double Adsr::level(double t, double held) const {
    if (t < 0) return 0;
    if (t < held) return heldLevel(*this, t);
    const double released = (t - held) / release;
    if (released >= 1) return 0;
    // Squared fall sounds more natural than a straight line.
    const double remaining = 1 - released;
    // The fall starts from the held curve's level at the moment of release, so a note let go
    // mid-attack fades from below 1 without a jump.
    return heldLevel(*this, held) * remaining * remaining;
}

} // namespace assets
