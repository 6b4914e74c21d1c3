#include "tests/world/world_fixture.h"
#include "ui/piece_drawing.h"

using PieceDrawingTest = world_testing::PiecesTest;

TEST_F(PieceDrawingTest, DrawingDrawsOnlyTheTopOfEachStackAndTheSelectedUnitAgain) {
    const auto callsFor = [&](auto draw) {
        const std::uint64_t before = media->drawCalls();
        draw();
        return media->drawCalls() - before;
    };
    media->openGraphics(800, 600, 0, 60, 0);
    galanor(0, 0, 0);
    galanor(56, 0, 1);        // below the top of its stack
    galanor(112, 0, 0, 0);    // hidden
    galanor(168, 0, 0, 1, 0); // dead
    galanor(224, 0, 0);
    EXPECT_EQ(callsFor([&] { drawAllGalanors(game, 0, 0); }), 2u);
    game.galanors[4].active = 1;
    EXPECT_EQ(callsFor([&] { drawAllGalanors(game, 0, 0); }), 3u);
    game.galanors[1].active = 1; // not on top: never drawn
    EXPECT_EQ(callsFor([&] { drawAllGalanors(game, 0, 0); }), 3u);

    enemy(0, 0, 0);
    enemy(0, 0, 1);
    enemy(56, 0, 0, 1, 0);
    EXPECT_EQ(callsFor([&] { drawAllShadowLords(game, 0, 0); }), 1u);

    // Fortresses and rune rings are drawn whatever their state.
    for (int i = 0; i < 3; ++i)
        TFortress::Create(game);
    game.fortresses[1].galanorOwned = 1;
    EXPECT_EQ(callsFor([&] { drawAllFortresses(game, 0, 0); }), 3u);
    TRuneRing::Create(game).galanorOwned = 1;
    TRuneRing::Create(game);
    EXPECT_EQ(callsFor([&] { drawAllRuneRings(game, 0, 0); }), 2u);
    // A unit of a legion without a picture costs no drawing call.
    game.galanors[0].tribe = "Nowhere";
    game.galanors[4].active = 0;
    EXPECT_EQ(callsFor([&] { drawAllGalanors(game, 0, 0); }), 1u);
}
