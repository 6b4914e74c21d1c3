/*
 * Timing helpers over a millisecond counter that may wrap. They sleep to a target on the real or
 * virtual clock, pace frames by spreading the remainder of 1000 ms across them, and run fixed-rate
 * timers that report how many ticks have passed. Every comparison of targets goes through until().
 */
#include "media/clock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace media {

namespace {

// Milliseconds from `now` to `target`, negative when it is past; correct
// across the counter's wrap.
std::int32_t until(std::uint32_t target, std::uint32_t now) {
    // E.g. target 5 and now 0xFFFFFFFE: the unsigned difference is 7, read as +7 ms.
    return static_cast<std::int32_t>(target - now);
}

constexpr double defaultTimerRate = 60.0;

double usableRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0) return defaultTimerRate;
    return std::clamp(rate, minTimerRate, maxTimerRate);
}

} // namespace

void Clock::sleepUntil(std::uint32_t target) {
    const std::int32_t wait = until(target, now());
    if (wait > 0) sleep(wait);
}

std::uint32_t RealClock::now() const {
    return SDL_GetTicks();
}

void RealClock::sleep(int milliseconds) {
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

void VirtualClock::sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    now_ += static_cast<std::uint32_t>(milliseconds);
    if (listener_) listener_(milliseconds);
}

void FramePacer::start(int refreshRate, std::uint32_t now) {
    rate_ = refreshRate > 0 ? refreshRate : 60;
    step_ = 1000 / rate_;
    // At 60 Hz, step is 16 and remainder 40. The accumulator carries one extra millisecond
    // whenever it reaches 60, so 60 frames take 960+40 = 1000 ms.
    remainder_ = 1000 - step_ * rate_;
    accumulator_ = 0;
    target_ = now;
}

std::uint32_t FramePacer::nextTarget() const {
    return target_ + static_cast<std::uint32_t>(step_) +
           (accumulator_ + remainder_ >= rate_ ? 1 : 0);
}

void FramePacer::waitForNextFrame(Clock& clock) {
    target_ += static_cast<std::uint32_t>(step_);
    accumulator_ += remainder_;
    if (accumulator_ >= rate_) {
        accumulator_ -= rate_;
        target_ += 1;
    }
    const std::uint32_t now = clock.now();
    if (until(target_, now) > 0) {
        clock.sleepUntil(target_);
    } else {
        // A late frame resets the target to now instead of rushing several frames to catch up.
        target_ = now;
    }
}

void startTimer(Timer& timer, double rate, std::uint32_t now) {
    timer.rate = usableRate(rate);
    timer.startMs = now;
    timer.ticksSeen = 0;
}

int waitForTick(Timer& timer, Clock& clock) {
    timer.rate = usableRate(timer.rate);
    const auto ticksAt = [&](std::uint32_t time) {
        return static_cast<std::uint64_t>(static_cast<double>(time - timer.startMs) * timer.rate /
                                          1000.0);
    };
    std::uint64_t ticks = ticksAt(clock.now());
    if (ticks <= timer.ticksSeen) {
        // The sleep runs to the next tick's millisecond, rounded up. The max below counts at least
        // one tick even if the clock wakes early.
        const double nextTickMs =
            std::ceil(static_cast<double>(timer.ticksSeen + 1) * 1000.0 / timer.rate);
        // Through 64 bits: the tick time may lie past the 32-bit counter's wrap.
        clock.sleepUntil(timer.startMs +
                         static_cast<std::uint32_t>(static_cast<std::uint64_t>(nextTickMs)));
        ticks = std::max(ticksAt(clock.now()), timer.ticksSeen + 1);
    }
    const std::uint64_t passed = ticks - timer.ticksSeen;
    timer.ticksSeen = ticks;
    // Capped so a long stall cannot overflow int.
    return static_cast<int>(std::min<std::uint64_t>(passed, 1'000'000));
}

} // namespace media
