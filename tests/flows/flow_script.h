// Flow tests drive the real game loops with an input script: a list of steps,
// each run once per presented frame until it reports itself done. When the
// last step is done the script leaves the game (gameSetup.quit = 1).
#pragma once

#include "app/game.h"
#include "media/media.h"

#include <functional>
#include <string>
#include <vector>

namespace flows {

class FlowScript {
  public:
    // Acts on the game (pressing keys, clicking) and returns true when the
    // step is done; called again on the next frame otherwise.
    using Step = std::function<bool(Game&, media::Media&)>;

    void add(std::string name, Step step) { steps_.push_back({std::move(name), std::move(step)}); }
    void attach(Game& game) { game_ = &game; }
    // A script that gives up, leaving the game, once the virtual clock passes
    // this time.
    void setDeadline(std::uint32_t ms) { deadline_ = ms; }

    // The headless layer's input script.
    media::InputScript inputScript() {
        return [this](media::Media& m) { onPump(m); };
    }

    // Looks at every presented frame, those of screens that read no input
    // included.
    void watch(std::function<void(const Game&)> watcher) { watcher_ = std::move(watcher); }
    media::FrameWatch frameWatch() {
        return [this](media::Media&) {
            if (game_ != nullptr && watcher_) watcher_(*game_);
        };
    }

    bool finished() const { return next_ == steps_.size(); }
    // The step the script was waiting on when it gave up, or empty.
    const std::string& stuckAt() const { return stuckAt_; }

  private:
    struct NamedStep {
        std::string name;
        Step step;
    };

    void onPump(media::Media& m) {
        if (game_ == nullptr || m.framesPresented() == lastFrame_) return;
        lastFrame_ = m.framesPresented();
        if (finished() || !stuckAt_.empty()) {
            game_->gameSetup.quit = 1;
            // Answers whatever modal screen is still waiting.
            m.scriptType(media::key::escape);
            return;
        }
        if (m.millisecs() > deadline_) {
            stuckAt_ = steps_[next_].name;
            return;
        }
        if (steps_[next_].step(*game_, m)) ++next_;
    }

    std::vector<NamedStep> steps_;
    std::size_t next_ = 0;
    Game* game_ = nullptr;
    std::function<void(const Game&)> watcher_;
    std::uint64_t lastFrame_ = 0;
    std::uint32_t deadline_ = 30 * 60 * 1000;
    std::string stuckAt_;
};

// A left click at screen pixel (x, y).
inline void clickAt(media::Media& m, int x, int y) {
    m.scriptMouseMove(x, y);
    m.scriptMouseButton(1, true);
    m.scriptMouseButton(1, false);
}

} // namespace flows
