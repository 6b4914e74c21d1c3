/*
 * Tests the audio back ends. `HeadlessAudio` mixes in step with an explicit clock: `advance(ms)`
 * moves time on, and `rms(ms)` measures the output of the last stretch. These tests check playing,
 * pausing, restarting and anonymous voices against that output. `PcmBudget` is checked for which
 * decoded sounds it releases. The device back end runs on SDL's dummy driver, on a driver that
 * does not exist and on a driver SDL chooses, checking that channels keep their numbers, that the
 * card opens only when first needed and that nothing is printed or written.
 */
#include "media/audio.h"
#include "media/audio_mixer.h"
#include "media/pcm_budget.h"
#include "tests/media/test_audio_fixtures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace media {
namespace {

using test_sounds::encodeOgg;
using test_sounds::makeWav;
using test_sounds::sine;

// 200 ms of a sine at half scale, already in the mixer's format.
Sound tone(int milliseconds = 200) {
    // `sine(frames, rate, frequency, amplitude)`: 200 ms gives 44100 × 200 / 1000 = 8820 frames of
    // a 441 Hz sine at amplitude 0.5.
    return Sound(
        makeSoundData(makeWav(sine(44100 * milliseconds / 1000, 44100, 441, 0.5f), 2, 44100)));
}
// A sine of amplitude 0.5 has an RMS of 0.5 / √2 ≈ 0.354 of full scale, about 11585 in 16-bit
// samples.
constexpr double oneVoiceRms = 0.5 / std::numbers::sqrt2 * 32767;

// Each test gets a fresh mixer and its own 200 ms tone.
struct HeadlessAudioTest : ::testing::Test {
    HeadlessAudio audio;
    Sound sound = tone();
};

// At 100 ms the tone is halfway through. By 250 ms it has ended, so the next 100 ms window
// contains no tone at all and its RMS must be exactly zero.
TEST_F(HeadlessAudioTest, PlayedSoundIsHeardUntilItEnds) {
    const Channel channel = audio.allocChannel();
    EXPECT_EQ(audio.play(sound, channel), channel);
    EXPECT_TRUE(audio.playing(channel));
    audio.advance(100);
    EXPECT_NEAR(audio.rms(100), oneVoiceRms, oneVoiceRms * 0.05);
    audio.advance(150);
    EXPECT_FALSE(audio.playing(channel));
    audio.advance(100);
    EXPECT_EQ(audio.rms(100), 0.0);
}

// The measured window begins 100 ms after the pause, so any leak past the pause would make the RMS
// non-zero.
TEST_F(HeadlessAudioTest, PauseSilencesTheChannel) {
    const Channel channel = audio.allocChannel();
    audio.play(sound, channel);
    audio.advance(50);
    audio.pause(channel);
    EXPECT_FALSE(audio.playing(channel));
    audio.advance(100);
    EXPECT_EQ(audio.rms(100), 0.0);
}

// Had the first play continued, the 200 ms tone would have ended at 200 ms. Still playing at 250
// ms shows a restart, and an RMS of one voice rather than two shows the old voice was dropped.
TEST_F(HeadlessAudioTest, PlayingAgainOnAChannelRestartsItInsteadOfLayering) {
    const Channel channel = audio.allocChannel();
    audio.play(sound, channel);
    audio.advance(150);
    audio.play(sound, channel);
    audio.advance(100);
    EXPECT_TRUE(audio.playing(channel)) << "started again from the beginning at 150 ms";
    EXPECT_NEAR(audio.rms(100), oneVoiceRms, oneVoiceRms * 0.05);
    audio.pause(channel);
    audio.play(sound, channel);
    EXPECT_TRUE(audio.playing(channel)) << "a paused channel plays again";
}

// A null `Channel` asks for an anonymous voice. Each call must get a new one and must never take
// the reserved channel. Two in-phase copies add their amplitudes, giving twice the single-voice
// RMS.
TEST_F(HeadlessAudioTest, NullChannelGetsAFreshVoiceEachTime) {
    const Channel reserved = audio.allocChannel();
    const Channel first = audio.play(sound, Channel{});
    const Channel second = audio.play(sound, Channel{});
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_NE(first, reserved);
    EXPECT_FALSE(audio.playing(reserved));
    EXPECT_TRUE(audio.playing(first) && audio.playing(second));
    audio.advance(100);
    // Two voices of the same tone, in phase.
    EXPECT_NEAR(audio.rms(100), 2 * oneVoiceRms, oneVoiceRms * 0.1);
}

// A bad sound still returns the channel it was given, but it replaces what was there, so the tone
// stops. Even with a null channel, a garbage sound gets a non-null channel. An id never handed out
// is ignored by play and pause, so the whole mix stays silent.
TEST_F(HeadlessAudioTest, UnplayableSoundsPlayNothing) {
    const Channel channel = audio.allocChannel();
    audio.play(sound, channel);
    const Sound garbage(makeSoundData(std::vector<std::uint8_t>{'O', 'g', 'g', 'S', 1, 2, 3}));
    EXPECT_EQ(audio.play(garbage, channel), channel);
    EXPECT_FALSE(audio.playing(channel)) << "the garbage replaced the tone";
    EXPECT_EQ(audio.play(Sound{}, channel), channel);
    EXPECT_TRUE(audio.play(garbage, Channel{}));
    const Channel unknown{99}; // never allocated
    audio.play(sound, unknown);
    audio.pause(unknown);
    EXPECT_FALSE(audio.playing(unknown));
    audio.advance(50);
    EXPECT_EQ(audio.rms(50), 0.0);
}

TEST_F(HeadlessAudioTest, ClockSteppingAddsUpToExactFrames) {
    // A thousand 1 ms steps must add up to exactly one second, mixRate frames of mixChannels
    // samples each, so no fraction of a frame is lost at any step.
    for (int i = 0; i < 1000; ++i)
        audio.advance(1);
    EXPECT_EQ(audio.mixed().size(), std::size_t{mixRate} * mixChannels);
    audio.advance(60'000); // a long stretch keeps only the recent tail
    // After a minute, at most twice `keptMilliseconds` of output may be kept.
    EXPECT_LE(audio.mixed().size(),
              std::size_t{2} * HeadlessAudio::keptMilliseconds * mixRate / 1000 * mixChannels);
}

// 4410 frames at 22050 Hz last 200 ms. With mixing off, the channel must still end between 150 and
// 250 ms, and it must get that length without decoding the sound.
TEST_F(HeadlessAudioTest, WithoutMixingChannelsStillLastAsLongAsTheirSounds) {
    audio.setMixing(false);
    const auto data = makeSoundData(encodeOgg(sine(4410, 22050, 440, 0.5f), 1, 22050));
    const Channel channel = audio.play(Sound(data), Channel{});
    audio.advance(150);
    EXPECT_TRUE(audio.playing(channel));
    audio.advance(100);
    EXPECT_FALSE(audio.playing(channel));
    EXPECT_FALSE(data->decoded()) << "the length came from the headers";
}

// Each sound decodes to 4410 stereo 16-bit frames, 17640 bytes, so three hold 52920 bytes, over
// the 40000 budget. Only `quiet` is not sounding, so it alone is released. That leaves 35280
// bytes, within the budget.
TEST(PcmBudget, ReleasesTheLeastRecentSoundsThatAreNotSounding) {
    const auto wav = makeWav(sine(4410, 44100, 300, 0.5f), 2, 44100); // 17640 bytes decoded
    auto quiet = makeSoundData(wav), held = makeSoundData(wav), latest = makeSoundData(wav);
    PcmBudget budget(40'000);
    std::vector<SoundData*> released;
    const auto sounding = [&](const SoundData& s) { return &s != quiet.get(); };
    const auto release = [&](SoundData& s) { released.push_back(&s); };
    for (auto* sound : {quiet.get(), held.get(), latest.get()}) {
        // Decoding first makes each sound count against the budget when it is reported as played.
        sound->pcm();
        budget.played(*sound, sounding, release);
    }
    EXPECT_EQ(released, std::vector<SoundData*>{quiet.get()});
    EXPECT_FALSE(quiet->decoded());
    EXPECT_TRUE(held->decoded() && latest->decoded());
}

// The window back end, on SDL's dummy driver and with no driver at all. SDL
// runs before the sound card opens, as in the window back end: SDL_mixer
// loses a pause made in the first millisecond of SDL's clock.
struct DeviceAudioTest : ::testing::Test {
    void SetUp() override {
        SDL_Init(SDL_INIT_EVENTS);
        SDL_Delay(2);
    }
    // Clears the driver choice so that it does not carry into the next test, then shuts SDL down.
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();
    }
};

TEST_F(DeviceAudioTest, DummyDevicePlaysAndPausesChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = Audio::createDevice();
    ASSERT_TRUE(audio);
    // Channels reserved before the card opens keep their numbers once it does.
    std::vector<Channel> channels;
    // Eleven channels are reserved before any sound plays, with ids 0 to 10.
    for (int i = 0; i < 11; ++i)
        channels.push_back(audio->allocChannel());
    EXPECT_EQ(channels.back(), Channel{10});
    EXPECT_FALSE(audio->playing(channels[1]));
    // Reserving channels must not open the audio subsystem. Only the first play does.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the card opened before it was needed";
    const Sound long_ = tone(5000);
    audio->play(long_, channels[1]);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32{SDL_INIT_AUDIO}) << "the mixer did not open";
    EXPECT_TRUE(audio->playing(channels[1]));
    // The first eleven ids are taken, so the next reservation gets 11 even with the card open.
    EXPECT_EQ(audio->allocChannel(), Channel{11});
    audio->pause(channels[1]);
    EXPECT_FALSE(audio->playing(channels[1]));
    EXPECT_TRUE(audio->playing(audio->play(long_, channels[1])));
    // Anonymous voices never take a caller's channel, and grow past the initial count.
    for (int i = 0; i < 40; ++i) {
        const Channel voice = audio->play(long_, Channel{});
        ASSERT_TRUE(voice) << i;
        EXPECT_GE(voice.id, 12);
    }
    // Sixty-four 0xAB bytes match no known format. Playing them returns the channel but leaves it
    // silent.
    const Sound garbage(makeSoundData(std::vector<std::uint8_t>(64, 0xAB)));
    EXPECT_EQ(audio->play(garbage, channels[2]), channels[2]);
    EXPECT_FALSE(audio->playing(channels[2]));
    // Destroying the back end must close SDL's audio subsystem again.
    audio.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(DeviceAudioTest, WithoutADeviceTheGameCarriesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // With a driver that does not exist, a back end is still returned, and channels follow play
    // and pause as if sound were heard.
    auto audio = Audio::createDevice();
    ASSERT_TRUE(audio);
    const Channel channel = audio->allocChannel();
    audio->play(tone(5000), channel);
    EXPECT_TRUE(audio->playing(channel));
    audio->pause(channel);
    EXPECT_FALSE(audio->playing(channel));
    const Channel blip = audio->play(tone(20), Channel{});
    // The blip lasts 20 ms, so 100 ms of real time must be enough for it to end, even with no
    // device.
    SDL_Delay(100);
    EXPECT_FALSE(audio->playing(blip)) << "a silent channel still ends with its sound";
}

// Left to choose its own driver, the back end opens a device or carries on
// silently, and either way says nothing on the terminal and writes no file.
TEST_F(DeviceAudioTest, ChoosingADriverQuietly) {
    unsetenv("SDL_AUDIODRIVER");
    const auto folder = std::filesystem::temp_directory_path() / "media-audio-driver-test";
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    // Working from an empty scratch folder, any file that a driver writes to the working directory
    // shows up here.
    std::filesystem::current_path(folder);
    ::testing::internal::CaptureStderr();
    auto audio = Audio::createDevice();
    // Opens the device while stderr is still captured, so driver messages are caught.
    audio->prepare();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // The previous working directory is restored before any assertion can end the test early.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(audio);
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a driver wrote a file";
    const char* driver = SDL_GetCurrentAudioDriver();
    // A null name means no device opened. Otherwise the chosen driver must be neither `disk` nor
    // `dummy`.
    EXPECT_TRUE(!driver ||
                (std::string_view(driver) != "disk" && std::string_view(driver) != "dummy"))
        << driver;
    audio.reset();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace media
