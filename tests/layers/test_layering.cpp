/*
 * Checks the include rules three ways: through a table of single cases, through a scan of a small
 * scratch tree, and through a scan of the game's own sources, which must show no violations.
 */
#include "tests/layers/layering.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <filesystem>

using layering::includeAllowed;
using layering::layeringViolations;

TEST(Layering, EachLayerIncludesOnlyWhatLiesBelowIt) {
    struct Case {
        const char* folder;
        const char* header;
        bool allowed;
    };
    // Each layer gets at least one allowed and one refused include. The gtest case passes because
    // its first segment is neither a game folder nor `assets`.
    const Case cases[] = {
        {"world", "rules/galanor.h", true},
        {"rules", "world/map_tile.h", true},
        {"rules", "media/random.h", true},
        {"world", "media/file_system.h", true},
        {"world", "media/text.h", true},
        {"world", "media/file_set.h", true},
        {"world", "media/media.h", false},
        {"rules", "media/resources.h", false},
        {"rules", "ui/selector.h", false},
        {"world", "app/game.h", false},
        {"rules", "assets/embedded_assets.h", false},
        {"ui", "media/media.h", true},
        {"ui", "rules/presentation.h", true},
        {"ui", "app/game.h", false},
        {"app", "ui/glide.h", true},
        {"app", "assets/embedded_assets.h", true},
        {"media", "media/canvas.h", true},
        {"media", "world/map_tile.h", false},
        {"media", "ui/selector.h", false},
        {"world", "gtest/gtest.h", true}, // not one of ours
    };
    for (const Case& c : cases) {
        // Streaming the folder and header names the failing row, since every row runs through the
        // same assertion.
        EXPECT_EQ(includeAllowed(c.folder, c.header), c.allowed) << c.folder << " " << c.header;
    }
}

TEST(Layering, AWrongIncludeInATreeIsReported) {
    testing_support::TempDir tree;
    std::filesystem::create_directories(tree.path() / "rules");
    std::filesystem::create_directories(tree.path() / "ui");
    // Of these lines, only the second is reported. The spaced-out "#" still parses, and
    // "media/media.h" is not among the media headers the model may use. The angle-bracket include
    // is ignored.
    tree.write("rules/step.cpp", "#include \"rules/step.h\"\n"
                                 "  #  include \"media/media.h\"\n"
                                 "#include <vector>\n");
    // From `ui`, "app/game.h" looks up a layer and is reported, while "world/map_tile.h" looks
    // down and passes.
    tree.write("ui/panel.h",
               "#pragma once\n#include \"app/game.h\"\n#include \"world/map_tile.h\"\n");
    // A `.txt` file is never read, so this forbidden include must not appear.
    tree.write("ui/notes.txt", "#include \"app/game.h\"\n");
    EXPECT_EQ(
        layeringViolations(tree.path()),
        (std::vector<std::string>{"rules/step.cpp: media/media.h", "ui/panel.h: app/game.h"}));
}

TEST(Layering, TheGameSourcesKeepTheirLayers) {
    // Scans the real tree at `GAME_SOURCE_DIR`. The comparison with an empty list prints every
    // violation it finds.
    EXPECT_EQ(layeringViolations(GAME_SOURCE_DIR), std::vector<std::string>{});
}
