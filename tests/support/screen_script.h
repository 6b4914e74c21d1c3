// Test support for the front-end screens: a script of steps run once per
// presented frame, with taps of keys (pressed and released between two
// frames, as a quick press is) and typed characters. A script that has run
// out of steps, or is still waiting at its deadline, walks whatever screen is
// still open to its end (Down and Enter on menus, letters on the define-keys
// screen, "n" on a prompt, "1" on the scenario picker), so a failing test
// ends instead of waiting for ever; stuckAt() then names the step.
#pragma once

#include "app/game.h"
#include "media/media.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class ScreenScript {
  public:
    using Step = std::function<bool(Game&, media::Media&)>;

    void add(std::string name, Step step) { steps_.push_back({std::move(name), std::move(step)}); }
    void attach(Game& game) { game_ = &game; }
    void setDeadline(std::uint32_t ms) { deadline_ = ms; }

    media::InputScript inputScript() {
        return [this](media::Media& m) { onPump(m); };
    }

    bool finished() const { return next_ == steps_.size(); }
    const std::string& stuckAt() const { return stuckAt_; }

    // A key pressed and released before the next frame reads it.
    static void tap(media::Media& m, int key) {
        m.scriptKeyDown(key);
        m.scriptKeyUp(key);
    }

    // Steps that tap `key`, or type `character`, once.
    void tapKey(int key, int times = 1) {
        for (int i = 0; i < times; ++i)
            add("tap " + std::to_string(key), [key](Game&, media::Media& m) {
                tap(m, key);
                return true;
            });
    }
    void type(int character) {
        add("type " + std::to_string(character), [character](Game&, media::Media& m) {
            m.scriptType(character);
            return true;
        });
    }
    // Waits until `done` holds.
    void waitFor(std::string name, std::function<bool(const Game&)> done) {
        add(std::move(name), [done](Game& game, media::Media&) { return done(game); });
    }

  private:
    struct NamedStep {
        std::string name;
        Step step;
    };

    void onPump(media::Media& m) {
        if (game_ == nullptr || m.framesPresented() == lastFrame_) return;
        lastFrame_ = m.framesPresented();
        if (!finished() && stuckAt_.empty() && m.millisecs() > deadline_)
            stuckAt_ = steps_[next_].name;
        if (finished() || !stuckAt_.empty()) {
            leaveScreens(m);
            return;
        }
        if (steps_[next_].step(*game_, m)) ++next_;
    }

    void leaveScreens(media::Media& m) {
        game_->gameSetup.quit = 1;
        switch (leaving_++ % 5) {
        case 0:
            tap(m, media::key::down);
            break;
        case 1:
            tap(m, media::key::enter);
            break;
        case 2:
            m.scriptType('n');
            break;
        case 3:
            m.scriptType('a' + leaving_ % 26);
            break;
        default:
            m.scriptType('1');
            break;
        }
    }

    std::vector<NamedStep> steps_;
    std::size_t next_ = 0;
    Game* game_ = nullptr;
    std::uint64_t lastFrame_ = 0;
    std::uint32_t deadline_ = 10 * 60 * 1000;
    std::string stuckAt_;
    int leaving_ = 0;
};

} // namespace testing_support
