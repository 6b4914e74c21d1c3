/*
 * Tests mobiliseReinforcements end to end on the map fixture. Dormant Galanor units roll against
 * their chance. A raised unit is announced with a cursor glide, an approach, a notice and a sound.
 * A Galanor fortress whose leader is already in the field from an earlier turn rolls once for
 * reinforcements. Each case fixes the dice by searching for a seed whose first percent draws are
 * the wanted rolls.
 */
#include "rules/reinforcements.h"
#include "tests/rules/movement_fixture.h"
#include "tests/support/recording_presentation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using movement_testing::MapTest;

namespace {

// The first seed whose opening percent rolls are `rolls`; a roll of 0 stands
// for any value.
std::uint32_t seedRolling(std::initializer_list<int> rolls) {
    // Seeds are tried from 0 upward until one fits; every roll is drawn on each try, even after a
    // mismatch, so the draws line up with the list.
    for (std::uint32_t seed = 0;; ++seed) {
        media::Random random;
        random.seed(seed);
        bool matches = true;
        for (const int roll : rolls) {
            const int drawn = random.range(1, 100);
            matches = matches && (roll == 0 || drawn == roll);
        }
        if (matches) return seed;
    }
}

struct ReinforcementsTest : MapTest {
    testing_support::RecordingPresentation show;

    // Made with TGalanor::Create and given alive, 300 warriors and 50 riders; the tests treat it
    // as not yet visible.
    TGalanor& dormant(const std::string& name, int column, int row) {
        TGalanor& unit = placeOn(TGalanor::Create(game), column, row);
        unit.name = name;
        unit.tribe = "Savantor";
        unit.alive = 1;
        unit.warriors = 300;
        unit.riders = 50;
        return unit;
    }

    // Always at column 20, row 20, with 100 warriors and 200 warriors waiting, so a reinforcement
    // brings it to 300 and notices 200 warriors.
    TFortress& galanorFortress(const std::string& name, int citadel) {
        TFortress& fortress = placeOn(TFortress::Create(game), 20, 20);
        fortress.name = name;
        fortress.galanorOwned = 1;
        fortress.citadel = citadel;
        fortress.warriors = 100;
        fortress.riders = 10;
        fortress.warriorReinforcements = 200;
        fortress.RiderReinforcements = 0;
        return fortress;
    }

    // A leader in the field since an earlier turn.
    TGalanor& veteran(const std::string& name, int column, int row) {
        TGalanor& unit = placeOn(galanorAt(0, 0), column, row);
        unit.name = name;
        unit.mobilised = 1;
        return unit;
    }
};

} // namespace

TEST_F(ReinforcementsTest, ADormantUnitJoinsWhenItsRollIsWithinItsChance) {
    struct Case {
        const char* what;
        const char* name;
        bool friendNextDoor;
        bool enemyTwoRingsOff;
        int chance; // the highest roll that mobilises, 0 for none
    };
    // The chance is 75 with a friend next door, plus any leader bonus (Yarthros 95, Oberdon 55),
    // 60 with an enemy two rings off, or the bonus alone when nobody is near.
    const Case cases[] = {
        {"a friend next door", "Aldric", true, false, 75},
        {"Yarthros beside a friend", "Yarthros", true, false, 95},
        {"Oberdon beside a friend", "Oberdon", true, false, 55},
        {"an enemy two rings off", "Aldric", false, true, 60},
        {"Sithrin's bonus alone", "Sithrin", false, false, 10},
        {"Khalaz's bonus alone", "Khalaz", false, false, 5},
        {"Yarthros's bonus alone", "Yarthros", false, false, 20},
        {"nobody near, no bonus", "Aldric", false, false, 0},
        {"Oberdon with nobody near", "Oberdon", false, false, 0},
    };
    for (const Case& c : cases) {
        // Each case tries its highest joining roll and the one above it; roll 0 is skipped, so a
        // zero chance checks only that roll 1 is refused.
        for (const int roll : {c.chance, c.chance + 1}) {
            if (roll < 1) continue;
            game.galanors.clear();
            game.shadowRizus.clear();
            // show is emptied so each run's notices are counted alone.
            show = {};
            dormant(c.name, 10, 10);
            if (c.friendNextDoor) placeOn(galanorAt(0, 0), 11, 10);
            if (c.enemyTwoRingsOff) placeOn(shadowRizuAt(0, 0), 12, 10);
            game.random.seed(seedRolling({roll}));

            mobiliseReinforcements(game, show);

            const bool joined = roll <= c.chance;
            const TGalanor& after = game.galanors[0];
            EXPECT_EQ(after.visible, joined ? 1 : 0) << c.what << ", roll " << roll;
            EXPECT_EQ(after.mobilisedThisTurn, joined ? 1 : 0) << c.what << ", roll " << roll;
            EXPECT_EQ(show.mobilisations.size(), joined ? 1u : 0u) << c.what << ", roll " << roll;
        }
    }
}

TEST_F(ReinforcementsTest, TheCursorGoesToTheRaisedUnitAndThePlayerIsTold) {
    dormant("Sithrin", 10, 10);
    placeOn(galanorAt(0, 0), 11, 10);
    // Roll 1 is within any chance above zero, and the friend next door gives 75.
    game.random.seed(seedRolling({1}));

    mobiliseReinforcements(game, show);

    // The glide goes to the dormant unit's own hex.
    const TPoint place{hexgrid::tileX(10, 10), hexgrid::tileY(10)};
    ASSERT_EQ(show.glides.size(), 1u);
    EXPECT_EQ(show.glides[0].x, place.x);
    EXPECT_EQ(show.glides[0].y, place.y);
    ASSERT_EQ(show.approaches.size(), 1u);
    ASSERT_EQ(show.mobilisations.size(), 1u);
    const MobilisationNotice& notice = show.mobilisations[0];
    EXPECT_EQ(notice.title, "Sithrin of Savantor mobilised");
    EXPECT_EQ(notice.text, "300 warriors, 50 riders");
    EXPECT_EQ(notice.ms, 2500);
    EXPECT_TRUE(notice.markCursorHex);
    EXPECT_EQ(show.approaches[0].title, notice.title);
    EXPECT_EQ(show.sounds, std::vector<SoundCue>{SoundCue::Reinforcements});
    const TGalanor& unit = game.galanors[0];
    EXPECT_EQ(unit.mobilised, 1);
    EXPECT_EQ(unit.activeThisTurn, 1);
    EXPECT_EQ(unit.moves, 0);
}

TEST_F(ReinforcementsTest, AUnitRaisedThisTurnDoesNotHelpTheNextOne) {
    // Yarthros joins on his own bonus; Aldric beside him would have had 75
    // had Yarthros counted, and rolls 50.
    dormant("Yarthros", 10, 10);
    dormant("Aldric", 11, 10);
    // The first draw is Yarthros's roll, at his bonus limit of 20; the second is Aldric's.
    game.random.seed(seedRolling({20, 50}));

    mobiliseReinforcements(game, show);

    EXPECT_EQ(game.galanors[0].visible, 1);
    EXPECT_EQ(game.galanors[1].visible, 0);
}

TEST_F(ReinforcementsTest, AFortressRollsOncePerTurnForItsLeaderInTheField) {
    struct Case {
        const char* what;
        int citadel;
        int roll;
        bool reinforced;
    };
    // Reinforcement comes on rolls up to 43 for a citadel and 28 for a fortress, adding the 200
    // waiting warriors to 100 and leaving riders at 10.
    const Case cases[] = {
        {"a citadel at its limit", 1, 43, true},  {"a citadel just past it", 1, 44, false},
        {"a fortress at its limit", 0, 28, true}, {"a fortress just past it", 0, 29, false},
        {"a citadel, low roll", 1, 1, true},
    };
    for (const Case& c : cases) {
        game.galanors.clear();
        game.fortresses.clear();
        show = {};
        galanorFortress("Khalaz", c.citadel);
        // Several of its units in the field, on and around it.
        veteran("Khalaz", 20, 20);
        veteran("Khalaz", 21, 20);
        veteran("Khalaz", 19, 20);
        game.random.seed(seedRolling({c.roll}));
        // A copy advanced by one draw should give the same next value as the game's generator,
        // showing a single draw however many of the leader's units are in the field.
        media::Random afterOneRoll = game.random;
        afterOneRoll.range(1, 100);

        mobiliseReinforcements(game, show);

        const TFortress& fortress = game.fortresses[0];
        EXPECT_EQ(fortress.warriors, c.reinforced ? 300 : 100) << c.what;
        EXPECT_EQ(fortress.riders, 10) << c.what;
        // Exactly one roll was drawn.
        EXPECT_EQ(game.random.range(1, 1000000), afterOneRoll.range(1, 1000000)) << c.what;
        ASSERT_EQ(show.mobilisations.size(), c.reinforced ? 1u : 0u) << c.what;
        if (c.reinforced) {
            EXPECT_EQ(show.mobilisations[0].title, "Khalaz reinforced");
            EXPECT_EQ(show.mobilisations[0].text, "200 warriors");
            EXPECT_EQ(show.mobilisations[0].ms, 2000);
            // The glide goes to the fortress's position.
            EXPECT_EQ(show.glides[0].x, fortress.x);
        }
    }
}

TEST_F(ReinforcementsTest, AFortressWithoutItsLeaderInTheFieldGetsNothing) {
    struct Case {
        const char* what;
        int owner;
        bool leaderDormant;
        bool leaderRaisedThisTurn;
    };
    const Case cases[] = {
        {"the leader still dormant", 1, true, false},
        {"the leader raised this turn", 1, false, true},
        {"a ShadowLords fortress", 0, false, false},
    };
    for (const Case& c : cases) {
        game.galanors.clear();
        game.fortresses.clear();
        // Owner 0 makes it a ShadowLords fortress while the Galanor leader stays in the field.
        galanorFortress("Hethra", 1).galanorOwned = c.owner;
        TGalanor& leader = veteran("Hethra", 2, 2);
        // A dormant leader is neither visible nor mobilised.
        if (c.leaderDormant) leader.visible = leader.mobilised = 0;
        if (c.leaderRaisedThisTurn) leader.mobilisedThisTurn = 1;
        // A dormant leader with nobody near stays dormant whatever it rolls.
        game.random.seed(seedRolling({1, 1}));

        mobiliseReinforcements(game, show);

        // None of the three conditions lets the fortress gain warriors.
        EXPECT_EQ(game.fortresses[0].warriors, 100) << c.what;
    }
}
