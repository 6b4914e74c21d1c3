// Overview cells: 4 × 3 pixels per tile on the miniature map. Each terrain
// gets its colour with a pixel or two of pattern, so regions read as texture
// rather than flat blocks; the fog cells darken or blot out a tile.

#include "assets/generator/map_painters.h"

#include <array>

namespace assets::map {

namespace {

// Rows of four pixels; each letter picks a colour from the palette given.
// '.' is transparent.
Picture pattern(const std::array<std::string_view, 3>& rows, Rgba a, Rgba b, Rgba c = {}) {
    // Starts as a transparent 4 × 3 cell; only pixels whose letter matches a case are written, so
    // every other character leaves its pixel untouched.
    Picture cell = transparentPicture(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Indexes rows[y][x] with no length check, so each of the three strings needs at least
            // four characters.
            switch (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
            case 'a':
                cell.at(x, y) = a;
                break;
            case 'b':
                cell.at(x, y) = b;
                break;
            case 'c':
                cell.at(x, y) = c;
                break;
            default:
                break;
            }
        }
    }
    return cell;
}

} // namespace

// Matches the exact entry name and returns std::nullopt for any other, so the caller can pass the
// entry on to the next group.
std::optional<Picture> paintOverviewPicture(const Entry& entry) {
    const std::string_view name = entry.name;
    // For example, the top row "aaba" sets pixels 0, 1 and 3 to the darker green and pixel 2 to
    // the lighter one.
    if (name == "grassMini.png")
        return pattern({"aaba", "baaa", "aaab"}, rgb(96, 140, 58), rgb(120, 160, 70));
    if (name == "hillsMini.png")
        return pattern({"abaa", "bbba", "aaab"}, rgb(128, 136, 70), rgb(96, 104, 50));
    if (name == "mountainMini.png")
        return pattern({"acba", "abbb", "bbba"}, rgb(130, 120, 102), rgb(92, 84, 74),
                       rgb(236, 236, 240));
    if (name == "woodedHillMini.png")
        return pattern({"abab", "baab", "abba"}, rgb(112, 124, 62), rgb(44, 84, 38));
    if (name == "forestMini.png")
        return pattern({"abaa", "aaba", "baab"}, rgb(34, 74, 32), rgb(60, 104, 46));
    if (name == "waterMini.png")
        return pattern({"aaba", "aaaa", "baaa"}, rgb(42, 86, 146), rgb(90, 140, 190));
    if (name == "icyWastesMini.png")
        return pattern({"abaa", "aaab", "baaa"}, rgb(196, 220, 238), rgb(130, 170, 206));
    if (name == "desertMini.png")
        return pattern({"aaba", "abaa", "aaab"}, rgb(222, 188, 126), rgb(196, 156, 96));
    if (name == "snowMini.png")
        return pattern({"aaab", "abaa", "aaaa"}, rgb(240, 244, 250), rgb(200, 210, 228));
    if (name == "snowMtnMini.png")
        return pattern({"abaa", "bcba", "acbb"}, rgb(236, 240, 248), rgb(176, 188, 210),
                       rgb(110, 104, 100));
    if (name == "fortressMini.png")
        return pattern({"abab", "aaaa", "acca"}, rgb(150, 146, 140), rgb(70, 66, 64),
                       rgb(40, 34, 30));
    if (name == "runeRingMini.png")
        return pattern({"abba", "bccb", "abba"}, rgb(96, 140, 58), rgb(150, 146, 150),
                       rgb(140, 220, 255));
    // Column 1 is the timber colour in all three rows, with grass above and below and water across
    // the middle row, so the cell shows a span crossing water.
    if (name == "bridgeMini.png")
        return pattern({"bcbb", "acaa", "bcbb"}, rgb(42, 86, 146), rgb(96, 140, 58),
                       rgb(140, 100, 60));
    // Every pixel takes a dark colour at alpha 110, so the tile beneath is dimmed rather than
    // hidden; the 'b' colour is never used.
    if (name == "visitedMini.png") return pattern({"aaaa", "aaaa", "aaaa"}, rgb(0, 0, 10, 110), {});
    // Both colours are opaque, so this cell covers the tile completely.
    if (name == "notVisitedMini.png")
        return pattern({"aaba", "aaaa", "baaa"}, rgb(22, 24, 30), rgb(34, 36, 44));
    return std::nullopt;
}

} // namespace assets::map
