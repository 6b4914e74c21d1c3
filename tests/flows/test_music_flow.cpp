// The playlist over a run of turns, played through the program's own game
// cycles on the shipped first scenario.
#include "app/game.h"
#include "tests/flows/flow_script.h"
#include "tests/flows/shipped_campaign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using flows::answerOpeningScreens;
using flows::FlowScript;
using flows::pressUntil;
using flows::ShippedCampaign;

namespace {

// The channels playing now: 0 to 9 for the tracks, 10 for the chorus.
std::vector<int> playingChannels(Game& game) {
    std::vector<int> channels;
    for (std::size_t i = 0; i < game.musicChannels.size(); ++i) {
        if (game.media.channelPlaying(game.musicChannels[i]))
            channels.push_back(static_cast<int>(i));
    }
    return channels;
}

TEST(MusicFlow, ElevenTurnsPlayTheTenTracksInOrderThenTheFirstAgain) {
    FlowScript script;
    ShippedCampaign campaign(script);
    Game& game = campaign.game();
    // Only the playlist matters here: the computer stands still and the game
    // cannot end.
    TurnRules& rules = game.turnRules;
    rules.shadowRizuTurn = {};
    rules.mobiliseReinforcements = {};
    rules.checkDefeat = {};
    rules.checkVictory = {};
    // What plays as each turn reaches its Options phase.
    std::vector<int> tracks;
    std::vector<std::vector<int>> heard;
    rules.optionsMenu = [&](Game& g, bool) -> std::optional<GameExit> {
        tracks.push_back(g.music.musicChoice);
        heard.push_back(playingChannels(g));
        return std::nullopt;
    };

    constexpr int turns = 11;
    answerOpeningScreens(script);
    for (int turn = 1; turn <= turns; ++turn) {
        script.add("end turn " + std::to_string(turn), pressUntil('O', [](const Game& g) {
                       return g.gameSetup.phase() != Phase::PlayerMovement;
                   }));
        if (turn == turns) break;
        script.add("turn " + std::to_string(turn + 1), [turn](Game& g, media::Media& m) {
            if (g.gameSetup.currentTurn == turn + 1 &&
                g.gameSetup.phase() == Phase::PlayerMovement) {
                return true;
            }
            m.scriptType(media::key::enter);
            return false;
        });
    }
    campaign.play();

    ASSERT_TRUE(script.finished()) << "stuck at: " << script.stuckAt();
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    EXPECT_EQ(tracks, expected);
    // Each turn's track plays alone: the title theme has ended and every
    // earlier track was paused as its turn ended.
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_EQ(heard[i], std::vector<int>{expected[i]}) << "turn " << i + 1;
}

} // namespace
