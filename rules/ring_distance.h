// How far apart two map positions are in rings: the smallest k for which the
// one lies inside a box of k hexes each way around the other. The box is a
// rectangle of k tile widths by k row heights, not a hex distance; the
// mobilisation chances and the sorcery of the nearest rune ring both measure
// with it.
#pragma once

#include "world/hex_geometry.h"

// 0 on the same position; 1 for the six neighbours; and so on outward.
int ringDistance(TPoint from, TPoint to);
