// The music a game hears outside the turn cycle: the title theme, the
// silence of a lost game and the victory chorus on its own channel.
#include "media/audio_mixer.h"
#include "tests/support/headless_game.h"
#include "ui/game_screen.h"
#include "ui/music.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Music : public ::testing::Test {
  protected:
    Music() : media(testing_support::headlessMedia(dir.path())), game(*media) {
        static_cast<media::HeadlessAudio&>(media->audio()).setMixing(false);
    }

    // The channels playing now: 0 to 9 for the tracks, 10 for the chorus.
    std::vector<int> playing() const {
        std::vector<int> channels;
        for (int i = 0; i < static_cast<int>(game.musicChannels.size()); ++i) {
            if (media->channelPlaying(game.musicChannels[static_cast<std::size_t>(i)])) {
                channels.push_back(i);
            }
        }
        return channels;
    }

    testing_support::TempDir dir;
    std::unique_ptr<media::Media> media;
    GameScreen game;
};

TEST_F(Music, TheTitleThemeStartsThePlaylistAfresh) {
    game.music.musicChoice = 6;
    playTitleTheme(game);
    EXPECT_EQ(game.music.musicChoice, -1);
    EXPECT_EQ(playing(), std::vector<int>{titleTrack});
    // The first turn's track is the first of the cycle.
    stopTitleTheme(game);
    playNextSong(game);
    EXPECT_EQ(game.music.musicChoice, 0);
    EXPECT_EQ(playing(), std::vector<int>{0});
}

// Defeat and victory come in the middle of a turn, with its track playing;
// the title theme's channel is paused as well, whatever it holds.
TEST_F(Music, ALostGameFallsSilent) {
    playTitleTheme(game);
    playNextSong(game);
    ASSERT_EQ(playing(), (std::vector<int>{0, titleTrack}));
    const std::uint32_t before = media->millisecs();
    silenceGameMusic(game);
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(media->millisecs() - before, 100u);
}

TEST_F(Music, TheVictoryChorusPlaysAloneOnItsOwnChannelUntilThePanelIsLeft) {
    playTitleTheme(game);
    playNextSong(game);
    playVictoryChorus(game);
    EXPECT_EQ(playing(), std::vector<int>{victoryChannel});
    stopVictoryChorus(game);
    EXPECT_TRUE(playing().empty());
}

} // namespace
