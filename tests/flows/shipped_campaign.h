// A campaign on the shipped first scenario, played headless through the
// program's own game cycles, for the flows that drive whole turns.
#pragma once

#include "app/game.h"
#include "app/scenario_start.h"
#include "app/startup.h"
#include "media/audio_mixer.h"
#include "tests/flows/flow_script.h"
#include "tests/support/headless_game.h"

#include <cstdint>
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
        media_ = testing_support::headlessMedia(dir_.path(),
                                                {media::Raster::Discard, script.inputScript()});
        static_cast<media::HeadlessAudio&>(media_->audio()).setMixing(false);
        game_ = std::make_unique<Game>(*media_);
        startUp(*game_);
        game_->turnRules.frontEnd = [played = false, seed](Game& game) mutable {
            if (played) return FrontEndChoice::Quit;
            played = true;
            if (seed) game.random.seed(*seed);
            return startFirstScenario(game, PlayMode::Campaign) == 1 ? FrontEndChoice::NewGame
                                                                     : FrontEndChoice::Quit;
        };
        script.attach(*game_);
    }

    void play() { runGameCycles(*game_); }

    Game& game() { return *game_; }

  private:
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
} // namespace flows
