// The reader of the two map files: terrain letters and region letters, one
// line per row, one letter per column.
#pragma once

#include <string_view>

struct GameModel;

// Fills the main map and the overview map from the two files: letters,
// pictures, overview pictures, heights. Fresh tiles with their places are
// made at the first read of the run and whenever a campaign starts from the
// first scenario; other reads keep the tiles and their exploration flags.
// Nothing changes unless both files exist. Returns 0.
int loadMapFiles(GameModel& game, std::string_view terrainFileName,
                 std::string_view regionFileName);
