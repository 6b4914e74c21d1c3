// How far apart two map positions are in rings: the smallest k for which the
// one lies inside a box of k hexes each way around the other. The box is a
// rectangle of k tile widths by k row heights, not a hex distance; the
// mobilisation chances and the sorcery of the nearest rune ring both measure
// with it.
#pragma once

#include "world/hex_geometry.h"

#include <span>

// 0 on the same position; 1 for the six neighbours; and so on outward.
int ringDistance(TPoint from, TPoint to);

// The place nearest `from` among `places`: the earliest in the list of those
// fewest rings away, with its distance. An empty list gives index -1, so the
// search for the nearest rune ring ends even on a map without one.
struct NearestPlace {
    int index = -1;
    int distance = 0;
};

NearestPlace nearestPlace(TPoint from, std::span<const TPoint> places);
