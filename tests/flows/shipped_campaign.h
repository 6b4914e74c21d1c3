// A campaign on the shipped data played through the program's own game
// cycles, and the script steps the flows are made of.
#pragma once

#include "app/game.h"
#include "app/scenario_start.h"
#include "app/startup.h"
#include "media/audio_mixer.h"
#include "tests/flows/flow_script.h"
#include "tests/support/headless_game.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace flows {

// A campaign on the shipped data at its settings (800 x 600, Advanced),
// played with `script` through the program's own game cycles: the front end
// starts one campaign and quits once the script has left it.
class ShippedCampaign {
  public:
    // With `seed`, the dice are fixed before the scenario is read (which
    // draws the ShadowRizu leaders).
    explicit ShippedCampaign(FlowScript& script, std::optional<std::uint32_t> seed = {}) {
        dir_.copyShippedData();
        media_ = testing_support::headlessMedia(
            dir_.path(), {media::Raster::Discard, script.inputScript(), script.frameWatch()});
        static_cast<media::HeadlessAudio&>(media_->audio()).setMixing(false);
        game_ = std::make_unique<Game>(*media_);
        startUp(*game_);
        game_->turnRules.frontEnd = [this, seed](Game& game) {
            if (++frontEndRuns_ > 1) return FrontEndChoice::Quit;
            if (seed) game.random.seed(*seed);
            return startFirstScenario(game, PlayMode::Campaign) == 1 ? FrontEndChoice::NewGame
                                                                     : FrontEndChoice::Quit;
        };
        script.attach(*game_);
    }

    void play() { runGameCycles(*game_); }

    Game& game() { return *game_; }
    const testing_support::TempDir& dir() const { return dir_; }
    // How often a game cycle has begun with the front end.
    int frontEndRuns() const { return frontEndRuns_; }

  private:
    int frontEndRuns_ = 0;
    testing_support::TempDir dir_;
    std::unique_ptr<media::Media> media_;
    std::unique_ptr<Game> game_;
};

// Answers the status screen and the introduction pages with Return until the
// command loop has started the turn's music.
inline void answerOpeningScreens(FlowScript& script) {
    script.add("opening screens", [](Game& game, media::Media& m) {
        if (game.music.musicChoice == 0) return true;
        m.scriptType(media::key::enter);
        return false;
    });
}

// Whether the options menu is waiting for a choice.
inline bool optionsMenuShows(const Game& game) {
    return game.gameText.infoBoxTxt == "1 load, 2 Save, 3 quit, 4 cont";
}

// Answers whatever waits between two movement phases: the options menu
// goes on with '4', the status screen with Return.
inline void answerBetweenTurns(const Game& game, media::Media& m) {
    m.scriptType(optionsMenuShows(game) ? '4' : media::key::enter);
}

using Condition = std::function<bool(const Game&)>;

// A press or click made after the frame has read its input is flushed at the
// end of that frame, as a real one would be, so an action is repeated until
// its effect shows; but only after more frames than the longest glide draws,
// so that a click is not doubled while its effect is still being drawn.
constexpr int framesBeforeRetry = 60;

inline FlowScript::Step actUntil(std::function<void(const Game&, media::Media&)> act,
                                 Condition done) {
    auto wait = std::make_shared<int>(0);
    return [act, done, wait](Game& game, media::Media& m) {
        if (done(game)) return true;
        if (*wait > 0) {
            --*wait;
            return false;
        }
        act(game, m);
        *wait = framesBeforeRetry;
        return false;
    };
}

// A key pressed and let go between two frames, as a player taps it. A key
// never let go would count as held over into every later screen.
inline void tap(media::Media& m, int key) {
    m.scriptKeyDown(key);
    m.scriptKeyUp(key);
}

inline FlowScript::Step pressUntil(int key, Condition done) {
    return actUntil([key](const Game&, media::Media& m) { tap(m, key); }, done);
}

inline FlowScript::Step typeUntil(int character, Condition done) {
    return actUntil([character](const Game&, media::Media& m) { m.scriptType(character); }, done);
}

inline FlowScript::Step clickUntil(std::function<TPoint(const Game&)> where, Condition done) {
    return actUntil(
        [where](const Game& game, media::Media& m) {
            const TPoint p = where(game);
            clickAt(m, p.x, p.y);
        },
        done);
}

} // namespace flows
