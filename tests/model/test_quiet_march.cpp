// The rules on their own: a game model built from a random generator and a
// working directory, no media layer, no screen. A unit marches across the
// map, paying for each step, seeing as it goes and waking the unit waiting on
// its way, with the quiet presentation and then with one that only listens.
#include "rules/movement.h"
#include "rules/piece_lookups.h"
#include "tests/support/recording_presentation.h"
#include "world/game_model.h"
#include "world/map_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class ModelOnly : public ::testing::Test {
  protected:
    ModelOnly()
        : directory_(std::filesystem::temp_directory_path() /
                     ("game-model-test-" + std::to_string(::getpid()))),
          files_(directory_) {
        std::filesystem::create_directories(directory_);
        random_.seed(11);
    }
    ~ModelOnly() override {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // A map of plains with a column of forest at column 10, read by the model.
    void readMap() {
        std::string terrain, region;
        for (int row = 0; row < hexgrid::rows; ++row) {
            std::string line(hexgrid::columns, 'g');
            line[10] = 'w';
            terrain += line + "\r\n";
            region += std::string(hexgrid::columns, 'i') + "\r\n";
        }
        std::ofstream(directory_ / "terrain.map", std::ios::binary) << terrain;
        std::ofstream(directory_ / "region.map", std::ios::binary) << region;
        loadMapFiles(model, "terrain.map", "region.map");
    }

    TGalanor& unitOn(int column, int row) {
        TGalanor& unit = TGalanor::Create(model);
        unit.x = hexgrid::tileX(column, row);
        unit.y = hexgrid::tileY(row);
        unit.alive = unit.visible = 1;
        unit.grassMoves = 1;
        unit.forestMoves = 2;
        unit.name = "Marcher";
        unit.tribe = "Imryth";
        return unit;
    }

    std::filesystem::path directory_;
    media::Random random_;
    media::FileSystem files_;

  public:
    GameModel model{random_, files_};
};

int seenTiles(const GameModel& model) {
    int seen = 0;
    for (int column = 0; column < hexgrid::columns; ++column) {
        for (int row = 0; row < hexgrid::rows; ++row)
            seen += model.mapTiles(column, row).canBeSeen;
    }
    return seen;
}

} // namespace

TEST_F(ModelOnly, AUnitMarchesAcrossTheMapPayingSeeingAndMobilising) {
    model.gameSetup.level = 2; // sight is worked out by the rules
    readMap();
    unitOn(6, 4);
    unitOn(12, 4); // hidden on the hex two steps beyond the forest
    TGalanor& marcher = model.galanors[0];
    TGalanor& waiting = model.galanors[1];
    marcher.moves = 9;
    waiting.visible = 0;
    waiting.warriors = 80;

    QuietPresentation quiet;
    testing_support::RecordingPresentation listener;
    const int costs[] = {1, 1, 1, 2, 1, 1}; // plains, plains, plains, forest, plains, plains
    int spent = 0;
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        Presentation& show = step % 2 == 0 ? static_cast<Presentation&>(quiet) : listener;
        ASSERT_TRUE(stepUnit(model, show, marcher, Direction::Right));
        spent += costs[step];
        EXPECT_EQ(marcher.moves, 9 - spent);
        EXPECT_EQ(marcher.x, hexgrid::tileX(7 + step, 4));
        // What it sees moves with it.
        EXPECT_EQ(model.mapTiles.findAt(marcher.x, marcher.y)->canBeSeen, 1);
        EXPECT_EQ(marcher.sightAdjust, step == 3 ? -1 : 0); // forest lowers the view
        mobiliseAt(model, show, marcher.x, marcher.y);
    }
    // Three of the six steps were heard, and the mobilisation on the sixth.
    EXPECT_EQ(listener.sounds,
              (std::vector<SoundCue>{SoundCue::GalanorMovement, SoundCue::GalanorMovement,
                                     SoundCue::GalanorMovement, SoundCue::Reinforcements}));
    EXPECT_EQ(waiting.visible, 1);
    EXPECT_EQ(waiting.mobilised, 1);
    ASSERT_EQ(listener.mobilisations.size(), 1u);
    EXPECT_EQ(listener.mobilisations[0].text, "80 warriors");
    EXPECT_GT(seenTiles(model), 0);
    EXPECT_EQ(model.mapTiles(0, 20).canBeSeen, 0);
    EXPECT_EQ(model.mapTiles(0, 20).visited, 0);

    // Spent: a step it cannot pay for changes nothing and is not heard.
    marcher.moves = 0;
    const GameState before = model.state();
    EXPECT_FALSE(stepUnit(model, listener, marcher, Direction::Right));
    EXPECT_EQ(marcher.x, before.galanors[0].x);
    EXPECT_EQ(listener.sounds.size(), 4u);
}
