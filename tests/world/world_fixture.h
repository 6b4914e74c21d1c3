// A fresh headless game in its own working directory, and builders for the
// map and piece files the world tests feed it.
#pragma once

#include "app/game.h"
#include "tests/support/headless_game.h"
#include "world/record_layouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace world_testing {

struct WorldTest : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<media::Media> media =
        testing_support::headlessMedia(dir.path(), {media::Raster::Discard, {}});
    Game game{*media};

    // The picture the media layer hands out for `name` (pictures are shared
    // per name, so equal handles mean the same picture).
    const media::ImageData* pictureOf(const std::string& name) {
        return media->loadImage(name).data();
    }
};

// A world test that places pieces by hand: stacks of Galanor and ShadowRizu
// units with chosen flags.
struct PiecesTest : WorldTest {
    TGalanor& galanor(int x, int y, int z, int visible = 1, int alive = 1, int active = 0) {
        TGalanor& unit = TGalanor::Create(game);
        unit.x = x;
        unit.y = y;
        unit.z = z;
        unit.visible = visible;
        unit.alive = alive;
        unit.active = active;
        unit.name = "Unit" + std::to_string(unit.index);
        unit.tribe = "Imryth";
        return unit;
    }
    TShadowRizu& enemy(int x, int y, int z, int visible = 1, int alive = 1) {
        TShadowRizu& unit = TShadowRizu::Create(game);
        unit.x = x;
        unit.y = y;
        unit.z = z;
        unit.visible = visible;
        unit.alive = alive;
        return unit;
    }
};

// Lines joined with CR LF, as the game writes them.
inline std::string lines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}

// A whole map of one letter: 29 rows of 30.
inline std::vector<std::string> uniformRows(char letter) {
    return std::vector<std::string>(29, std::string(30, letter));
}

// A record whose integer field k (1-based) holds base + k, with two text
// fields first.
inline std::string numberedRecord(const std::string& tribe, const std::string& name, int fields,
                                  int base) {
    std::string line = tribe;
    line.append(",").append(name);
    for (int k = 3; k <= fields; ++k) {
        line.append(",").append(std::to_string(base + k));
    }
    return line;
}

// What a record made by `fittingRecord` holds in integer field k (1-based):
// base + k, or k % 2 and k % 10 where the field's kind holds only a flag or a
// rating, so that every value reads back as written and neighbours differ.
inline int fittingValue(FieldKind kind, int k, int base) {
    if (kind == FieldKind::Flag) return k % 2;
    if (kind == FieldKind::Rating) return k % 10;
    return base + k;
}

// A record laid out by `table` with `fittingValue` in every integer field.
template <typename Table>
std::string fittingRecord(const Table& table, const std::string& tribe, const std::string& name,
                          int base) {
    std::string line = tribe;
    line.append(",").append(name);
    for (std::size_t k = 2; k < table.size(); ++k) {
        line.append(",").append(
            std::to_string(fittingValue(table[k].kind, static_cast<int>(k) + 1, base)));
    }
    return line;
}

} // namespace world_testing
