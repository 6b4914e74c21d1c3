// The bridge tile. Rivers on the hex map run from row to row, so the river
// enters the bridge hex through its top edges and leaves through its bottom
// edges, meeting the water tiles above and below; the bridge carries a road
// across it east to west, onto the land on either side.
#pragma once

#include "assets/generator/brushes.h"

namespace assets::map {

// "bridge.png": a stone bridge over a painted river, on trampled earth.
Picture paintedBridge();

// "bridgeOld.png": the same crossing in the classic set's flat colours.
Picture classicBridge();

} // namespace assets::map
