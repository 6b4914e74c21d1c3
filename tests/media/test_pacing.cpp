// Frame pacing, timers and the virtual clock.
#include "media/clock.h"
#include "test_drawing_fixtures.h"

#include <limits>

namespace media::testing {
namespace {

class Pacing : public DrawingTest {};

TEST_F(Pacing, RateFramesTakeExactlyOneSecond) {
    for (const int rate : {60, 50, 75, 85, 7, 1000}) {
        SCOPED_TRACE(rate);
        // Each rate gets a fresh headless Media, so the clock and frame count start again from
        // zero.
        media_ = Media::createHeadless({}, folder_.path(), {Raster::Discard, {}});
        ASSERT_TRUE(media_->openGraphics(64, 48, 0, rate, 0));
        const std::uint32_t start = media_->millisecs();
        for (int frame = 0; frame < rate; ++frame)
            media_->flip();
        // Exactly 1000 ms for every rate shows that frame times follow a running schedule, not a
        // rounded period: at 7 Hz, 7 frames of a rounded 143 ms would give 1001.
        EXPECT_EQ(media_->millisecs() - start, 1000u);
        EXPECT_EQ(media_->framesPresented(), static_cast<std::uint64_t>(rate));
    }
}

TEST_F(Pacing, SixtyHertzSpreadsTheRemainderOneMillisecondAtATime) {
    open();
    int longFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::uint32_t before = media_->millisecs();
        media_->flip();
        const std::uint32_t took = media_->millisecs() - before;
        // Each flip waits so the clock reaches the next whole millisecond at or after the ideal
        // time for the frame.
        ASSERT_TRUE(took == 16 || took == 17) << "frame " << frame << " took " << took;
        longFrames += took == 17;
        // Never more than one millisecond ahead of the ideal schedule.
        const double ideal = (frame + 1) * 1000.0 / 60;
        EXPECT_LE(std::abs(media_->millisecs() - ideal), 1.0) << "frame " << frame;
    }
    // 1000 ms over 60 frames is 60 × 16 + 40, so 40 frames take 17 ms.
    EXPECT_EQ(longFrames, 40);
}

TEST_F(Pacing, ALateFrameIsNotCaughtUp) {
    open();
    for (int frame = 0; frame < 5; ++frame)
        media_->flip();
    media_->delay(100); // the game took far too long over one frame
    const std::uint32_t late = media_->millisecs();
    media_->flip();
    EXPECT_EQ(media_->millisecs(), late); // due already: no wait
    media_->flip();
    const std::uint32_t next = media_->millisecs() - late;
    // The schedule restarts from the late frame instead of trying to catch up on the frames it
    // missed.
    EXPECT_TRUE(next == 16 || next == 17) << next; // a whole frame, not a burst
}

TEST_F(Pacing, FlipWithoutSyncDoesNotWait) {
    open();
    media_->flip(0);
    media_->flip(0);
    EXPECT_EQ(media_->millisecs(), 0u);
    // flip(0) still counts as a presented frame, though it does not move the clock.
    EXPECT_EQ(media_->framesPresented(), 2u);
}

TEST(FramePacer, KeepsTimeAcrossTheCounterWrap) {
    VirtualClock clock;
    clock.sleep(std::numeric_limits<int>::max());
    // Two sleeps of INT_MAX total 2^32 - 2 ms, 2 ms short of where the 32-bit counter wraps.
    clock.sleep(std::numeric_limits<int>::max()); // 2 ms short of the wrap
    FramePacer pacer;
    pacer.start(60, clock.now());
    const std::uint32_t start = clock.now();
    for (int frame = 0; frame < 60; ++frame)
        pacer.waitForNextFrame(clock);
    // The unsigned subtraction is modulo 2^32, so the elapsed time comes out right across the
    // wrap.
    EXPECT_EQ(static_cast<std::uint32_t>(clock.now() - start), 1000u);
    EXPECT_LT(clock.now(), start); // it wrapped
}

TEST_F(Pacing, TimersTickAtTheirRateAndReportMissedTicks) {
    open();
    Timer timer = media_->createTimer(60.0);
    EXPECT_EQ(media_->waitTimer(timer), 1);
    // Ticks fall at multiples of 1000/60 ms, and the clock advances to the next whole millisecond
    // after each one: 16.7 becomes 17 and 33.3 becomes 34.
    EXPECT_EQ(media_->millisecs(), 17u); // the first tick is at 16.7 ms
    EXPECT_EQ(media_->waitTimer(timer), 1);
    EXPECT_EQ(media_->millisecs(), 34u);
    media_->delay(100); // now 134 ms: tick 8
    // Two ticks were taken so far and tick 8, at 133.3 ms, has passed, so this call returns the 6
    // due ticks at once.
    EXPECT_EQ(media_->waitTimer(timer), 6);
    EXPECT_EQ(media_->millisecs(), 134u); // already past the tick: no wait
    EXPECT_EQ(media_->waitTimer(timer), 1);
    // Tick 9 falls at exactly 150 ms.
    EXPECT_EQ(media_->millisecs(), 150u);
}

TEST_F(Pacing, UnusableTimerRatesStillTick) {
    open();
    for (const double rate : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
        Timer timer = media_->createTimer(rate);
        const std::uint32_t before = media_->millisecs();
        // A rate that is zero, negative, NaN or infinite still ticks once and waits more than 0
        // and no more than 17 ms.
        EXPECT_EQ(media_->waitTimer(timer), 1) << rate;
        EXPECT_GT(media_->millisecs(), before) << rate;
        EXPECT_LE(media_->millisecs() - before, 17u) << rate;
    }
}

TEST_F(Pacing, TheVirtualClockMovesOnlyWhenWaitedOn) {
    open();
    EXPECT_EQ(media_->millisecs(), 0u);
    media_->cls();
    // Drawing and reading input take no virtual time.
    media_->keyDown(key::space);
    EXPECT_EQ(media_->millisecs(), 0u);
    media_->delay(250);
    media_->advanceClock(50);
    // A negative delay leaves the clock where it is.
    media_->delay(-10);
    EXPECT_EQ(media_->millisecs(), 300u);
}

} // namespace
} // namespace media::testing
