// The media facade's wiring: scripted input, resources, sound, files and the
// window back end on SDL's dummy drivers.
#include "media/audio.h"
#include "test_drawing_fixtures.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace media::testing {
namespace {

class Facade : public DrawingTest {};

// The script runs once for each input query: keyDown, mouseX, getKey, joyX and pumpEvents bring
// the count from 1 to 5. flushKeys and flip do not run it, and the script's own keyDown does not
// run it again.
TEST_F(Facade, TheScriptRunsOnEveryQueryButNotInsideItself) {
    int calls = 0;
    HeadlessOptions options;
    options.raster = Raster::Discard;
    options.script = [&](Media& media) {
        ++calls;
        // A script that reads input must not call itself again.
        if (media.keyDown(key::space) == 0) media.scriptKeyDown(key::space);
    };
    media_ = Media::createHeadless({}, folder_.path(), options);
    // Creating the layer does not run the script.
    EXPECT_EQ(calls, 0);
    // The script presses space during this very query, so the query already sees the key down.
    EXPECT_EQ(media_->keyDown(key::space), 1);
    EXPECT_EQ(calls, 1);
    media_->mouseX();
    media_->getKey();
    media_->joyX();
    media_->pumpEvents();
    EXPECT_EQ(calls, 5);
    media_->flushKeys(); // what a script pressed is meant to be read, not flushed unseen
    media_->flip(0);
    EXPECT_EQ(calls, 5);
}

// Each scripted event lands in the table that its query polls.
TEST_F(Facade, ScriptedInputFeedsThePolledTables) {
    open();
    media_->scriptKeyDown(key::enter);
    media_->scriptType('y');
    media_->scriptMouseMove(40, 30);
    media_->scriptMouseButton(1, true);
    media_->scriptJoystick(-1.0f, 0.5f);
    media_->scriptJoyButton(2, true);
    EXPECT_EQ(media_->keyDown(key::enter), 1);
    EXPECT_EQ(media_->getKey(), 'y');
    // getKey reads a queue: the typed 'y' comes back once, then 0.
    EXPECT_EQ(media_->getKey(), 0);
    EXPECT_EQ(media_->mouseX(), 40);
    EXPECT_EQ(media_->mouseY(), 30);
    // mouseHit reports a press only once, while mouseDown keeps reporting the held button.
    EXPECT_EQ(media_->mouseHit(1), 1);
    EXPECT_EQ(media_->mouseHit(1), 0); // still held
    EXPECT_EQ(media_->mouseDown(1), 1);
    EXPECT_EQ(media_->joyX(), -1.0f);
    EXPECT_EQ(media_->joyY(), 0.5f);
    EXPECT_EQ(media_->joyDown(2), 1);
    EXPECT_EQ(media_->joyX(1), 0.0f); // only port 0 exists
    // Port 1 has no buttons either.
    EXPECT_EQ(media_->joyDown(2, 1), 0);
    // movePointer sets the reported position directly.
    media_->movePointer(7, 8);
    EXPECT_EQ(media_->mouseX(), 7);
    EXPECT_EQ(media_->mouseY(), 8);
    media_->hidePointer();
    EXPECT_FALSE(media_->pointerShown());
    media_->showPointer();
    EXPECT_TRUE(media_->pointerShown());
}

// Events scripted after the delay are cleared by flushKeys and flushMouse, in the key-down,
// typed-key and mouse-hit tables alike.
TEST_F(Facade, FlushingDiscardsPressesMadeDuringADelay) {
    open();
    media_->delay(100);
    media_->scriptKeyDown('A');
    media_->scriptType('a');
    media_->scriptMouseButton(1, true);
    media_->flushKeys();
    media_->flushMouse();
    EXPECT_EQ(media_->keyDown('A'), 0);
    EXPECT_EQ(media_->getKey(), 0);
    EXPECT_EQ(media_->mouseHit(1), 0);
}

TEST_F(Facade, SoundsPlayOnChannelsAndPause) {
    // Half a second of a loud square wave, as a 16-bit mono WAV.
    const int rate = 22050, samples = rate / 2;
    // The buffer is the 44-byte RIFF, fmt and data header written below, then 2 bytes per mono
    // 16-bit sample.
    std::vector<std::uint8_t> wav(44 + samples * 2);
    // put writes `bytes` bytes of `value`, low byte first, at offset `at`.
    const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size is 36 plus the data bytes, as in a canonical WAV header.
    put(4, 36 + samples * 2, 4);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put(16, 16, 4);
    // The fields are PCM format 1, 1 channel, the sample rate, the byte rate (rate * 2), block
    // align 2 and 16 bits per sample.
    put(20, 1, 2);
    put(22, 1, 2);
    put(24, rate, 4);
    put(28, rate * 2, 4);
    put(32, 2, 2);
    put(34, 16, 2);
    std::memcpy(&wav[36], "data", 4);
    put(40, samples * 2, 4);
    // The level switches every 50 samples between 0x3000 and 0xD000, which read as signed 16-bit
    // are +12288 and -12288.
    for (int i = 0; i < samples; ++i)
        put(44 + 2 * i, (i / 50) % 2 ? 0x3000 : 0xD000, 2);
    assets_.add("beep.wav", wav);
    open();
    EXPECT_FALSE(media_->loadSound("incbin::missing.ogg"));
    // The prefix's case is ignored, and a second load returns the same data as the first, as the
    // next check shows.
    const Sound beep = media_->loadSound("Incbin::beep.wav");
    ASSERT_TRUE(beep);
    EXPECT_EQ(media_->loadSound("incbin::beep.wav").data(), beep.data());
    const Channel channel = media_->allocChannel();
    // playSound on an allocated channel returns that same channel.
    EXPECT_EQ(media_->playSound(beep, channel), channel);
    media_->delay(50);
    EXPECT_TRUE(media_->channelPlaying(channel));
    media_->pauseChannel(channel);
    EXPECT_FALSE(media_->channelPlaying(channel));
    // Without a channel argument, playSound returns another channel, distinct from the paused one.
    const Channel voice = media_->playSound(beep);
    EXPECT_TRUE(voice);
    EXPECT_NE(voice, channel);
    media_->advanceClock(1000); // the virtual clock drives the mix: it has ended
    EXPECT_FALSE(media_->channelPlaying(voice));
}

// File names match without regard to case: the file written as Saved.TXT is found as saved.txt and
// SAVED.txt.
TEST_F(Facade, FilesAndRandomNumbersGoThroughTheLayer) {
    open();
    EXPECT_TRUE(media_->writeFileAtomically("Saved.TXT", {"one", "two"}));
    EXPECT_EQ(media_->fileType("saved.txt"), FileType::File);
    auto stream = media_->readFile("SAVED.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->readLine(), "one");
    // The stream is released before the file is deleted.
    stream.reset();
    EXPECT_TRUE(media_->deleteFile("saved.txt"));
    EXPECT_EQ(media_->fileType("Saved.TXT"), FileType::None);
    EXPECT_EQ(media_->workingDirectory(), folder_.path());

    // The same seed must give the same five draws in 1..6.
    media_->seedRnd(7);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(media_->rand(1, 6));
    media_->seedRnd(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(media_->rand(1, 6), first[i]);
}

// The layer has no assets. Zero, negative and oversized sizes are refused, and graphicsWidth stays
// 0 until a valid open.
TEST_F(Facade, RefusesUnusableDisplaySizes) {
    media_ = Media::createHeadless({}, folder_.path());
    EXPECT_FALSE(media_->openGraphics(0, 600, 0, 60, 0));
    EXPECT_FALSE(media_->openGraphics(800, -1, 0, 60, 0));
    EXPECT_FALSE(media_->openGraphics(100000, 600, 0, 60, 0));
    EXPECT_EQ(media_->graphicsWidth(), 0);
    media_->cls(); // nothing open: nothing happens
    media_->flip();
    // A later valid size still opens after the refusals.
    EXPECT_TRUE(media_->openGraphics(800, 600, 0, 60, 0));
    EXPECT_EQ(media_->graphicsWidth(), 800);
    EXPECT_EQ(media_->graphicsHeight(), 600);
}

// The real window back end, on SDL's dummy drivers so no display is needed.
class WindowBackEnd : public ::testing::Test {
  protected:
    // Both variables are set in the constructor, before a test creates the windowed layer, so SDL
    // selects the dummy video and audio drivers.
    WindowBackEnd() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Assets assets_;
    TempFolder folder_;
};

TEST_F(WindowBackEnd, OpensDrawsPresentsAndReportsClosing) {
    assets_.add("block.png", png(4, 4, picture(4, 4, {255, 255, 255})));
    auto media = Media::createWindowed(assets_.catalogue(), folder_.path());
    ASSERT_FALSE(media->isHeadless());
    ASSERT_TRUE(media->openGraphics(320, 240, 0, 60, 0));
    media->setBlend(3);
    const std::uint32_t start = media->millisecs();
    for (int frame = 0; frame < 3; ++frame) {
        media->cls();
        media->drawImage(media->loadImage("incbin::block.png"), 10, 10);
        media->drawText("Ready", 20, 20);
        media->drawRect(0, 0, 5, 5);
        media->drawLine(0, 0, 9, 9);
        media->flip();
    }
    // With the default flip argument, three flips must span at least 33 ms of wall-clock time.
    EXPECT_GE(media->millisecs() - start, 33u); // paced in real time
    EXPECT_EQ(media->framesPresented(), 3u);
    media->movePointer(100, 50);
    EXPECT_EQ(media->mouseX(), 100);
    EXPECT_FALSE(media->closeRequested());
    // A quit event pushed onto SDL's queue sets closeRequested only once pumpEvents has read it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    media->pumpEvents();
    EXPECT_TRUE(media->closeRequested());
}

// A new windowed layer is created and destroyed on each pass, so the second pass checks that setup
// works again after teardown.
TEST_F(WindowBackEnd, CanBeCreatedAgainAfterTheFirstIsGone) {
    for (int run = 0; run < 2; ++run) {
        auto media = Media::createWindowed({}, folder_.path());
        ASSERT_TRUE(media->openGraphics(200, 100, 1, 60, 0)) << "run " << run;
        media->drawText("again", 0, 0);
        media->flip(0);
    }
}

} // namespace
} // namespace media::testing
