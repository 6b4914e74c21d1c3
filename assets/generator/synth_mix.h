// Placing rendered notes in a sound, and bringing finished sounds to level.
#pragma once

#include "assets/generator/synth_sound.h"

#include <vector>

namespace assets {

// Adds `mono` into `sound` from `startSeconds`, scaled by `gain` and panned by
// `pan` (-1 left … 1 right, constant power). Samples past the end are dropped.
void mixInto(Sound& sound, const std::vector<float>& mono, double startSeconds, double gain,
             double pan = 0);

// Scales `samples` so their RMS is `rms` (silence stays silent).
void normaliseRms(std::vector<float>& samples, double rms);

// Scales `samples` so their highest magnitude is `peak`.
void normalisePeak(std::vector<float>& samples, double peak);

// Linear fades at both ends, so playback starts and stops without a click.
void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);

struct LevelTarget {
    double loudnessLufs; // loudness of the whole sound, as the ear weighs it
    double peakDb;       // no sample above this
    double maxLimitDb;   // how far peaks may be pressed down to reach the loudness
};

// Removes DC and rumble, sets the loudness and holds every peak under the
// ceiling with a look-ahead limiter, so nothing clips after encoding.
void master(Sound& sound, const LevelTarget& target);

// Cuts what lies after the last sample above `thresholdDb`, keeping
// `keepSeconds` of it so a reverberating end still dies away.
void trimQuietEnd(Sound& sound, double thresholdDb, double keepSeconds);

double loudnessLufs(const Sound& sound);
double peakDb(const Sound& sound);

} // namespace assets
