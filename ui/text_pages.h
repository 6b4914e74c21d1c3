// The paged text viewers of the front end: the about page (one file) and the
// instructions (two files), each page over the about backdrop with the
// pictures of its page number, turned by a click or a key.
#pragma once

#include <string_view>

struct GameScreen;

// Lines of body text start this far above the centre, 17 apart, and a page
// ends once the next line would start on or below screen row 510.
inline constexpr int textPageTop = -235;
inline constexpr int textLineHeight = 17;
inline constexpr int textPageBottomRow = 510;

// How many lines a page holds when its first line is at screen row
// `firstLineY` (27 at 800 x 600, 22 at 1024 x 768).
int linesPerPage(int firstLineY);

// Which pictures go with the pages of a file.
enum class PageSet { About, Races, Background };

// Shows `fileName` page by page, waiting on each for a left click, Enter,
// Space, the right arrow or joystick button 0. Returns at once when the file
// is not there.
void showTextPages(GameScreen& game, std::string_view fileName, PageSet pictures);

// The about screen.
void showTextPages(GameScreen& game, std::string_view fileName);

// The instructions: the background story, then the races, each page with its
// pictures.
void showInstructions(GameScreen& game, std::string_view first, std::string_view second);
