// Time for the media layer: the real millisecond clock, a virtual clock for
// headless runs (time passes only when someone waits), and the frame pacer.
#pragma once

#include "media/resources.h"

#include <cstdint>
#include <functional>

namespace media {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint32_t now() const = 0; // milliseconds, wraps after 49 days
    virtual void sleep(int milliseconds) = 0;
    void sleepUntil(std::uint32_t target);
};

class RealClock : public Clock {
  public:
    std::uint32_t now() const override;
    void sleep(int milliseconds) override;
};

// Starts at 0 and moves only when slept on or advanced, so a headless game
// runs as fast as the machine allows while seeing the times it expects.
class VirtualClock : public Clock {
  public:
    std::uint32_t now() const override { return now_; }
    void sleep(int milliseconds) override;
    // Called with every step of time, e.g. to mix that much audio.
    void onAdvance(std::function<void(int)> listener) { listener_ = std::move(listener); }

  private:
    std::uint32_t now_ = 0;
    std::function<void(int)> listener_;
};

// Spaces frames at a refresh rate in whole milliseconds: each frame waits
// 1000 / rate, and the remainder is spread one millisecond at a time so that
// `rate` frames take exactly one second. A late frame restarts the schedule
// from the present instead of hurrying to catch up.
class FramePacer {
  public:
    void start(int refreshRate, std::uint32_t now);
    void waitForNextFrame(Clock& clock);
    std::uint32_t target() const { return target_; }
    // When the next wait will end (if the frame is not late).
    std::uint32_t nextTarget() const;

  private:
    int rate_ = 60;
    int step_ = 16;
    int remainder_ = 40;
    int accumulator_ = 0;
    std::uint32_t target_ = 0;
};

// A timer ticks `rate` times a second from its start (rates are kept between
// minTimerRate and maxTimerRate). Waiting sleeps until the tick after the last
// one seen and returns how many ticks passed (at least 1).
inline constexpr double minTimerRate = 0.01;
inline constexpr double maxTimerRate = 1000.0;
void startTimer(Timer& timer, double rate, std::uint32_t now);
int waitForTick(Timer& timer, Clock& clock);

} // namespace media
