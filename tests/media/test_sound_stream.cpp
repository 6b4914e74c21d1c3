// Long sounds decoded a piece at a time: the same samples as decoding them
// whole, in any layout, and on the sound card's back end heard while they
// play without being decoded whole first.
#include "media/audio.h"
#include "media/sound_decoder.h"
#include "tests/media/test_audio_fixtures.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace media {
namespace {

using test_sounds::encodeOgg;
using test_sounds::sine;

struct Layout {
    int channels;
    int rate;
};

double rmsOf(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Read in pieces of awkward sizes, then to its end.
std::vector<std::int16_t> readInPieces(SoundStream& stream) {
    std::vector<std::int16_t> pieces;
    std::vector<std::int16_t> buffer(1000 * mixChannels);
    for (std::size_t piece = 1; !stream.finished(); piece = piece * 3 % 997 + 1) {
        const std::size_t got = stream.read(buffer.data(), piece);
        EXPECT_LE(got, piece);
        if (got < piece) {
            EXPECT_TRUE(stream.finished()) << "a short read before the end";
        }
        pieces.insert(pieces.end(), buffer.begin(), buffer.begin() + got * mixChannels);
    }
    EXPECT_EQ(stream.read(buffer.data(), 10), 0u);
    return pieces;
}

std::vector<std::uint8_t> toneOgg(Layout layout) {
    return encodeOgg(sine(layout.rate * 3 / 2, layout.rate, 330, 0.6f), layout.channels,
                     layout.rate);
}

class SoundStreamAtMixRate : public ::testing::TestWithParam<Layout> {};

// At the mixer's rate the stream gives what whole decoding gives, sample for
// sample.
TEST_P(SoundStreamAtMixRate, GivesTheSamplesOfWholeDecoding) {
    const auto bytes = toneOgg(GetParam());
    const std::vector<std::int16_t> whole = decodeSound(bytes);
    ASSERT_FALSE(whole.empty());
    auto stream = SoundStream::open(bytes);
    ASSERT_TRUE(stream);
    EXPECT_EQ(readInPieces(*stream), whole);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SoundStreamAtMixRate,
                         ::testing::Values(Layout{2, mixRate}, Layout{1, mixRate}));

class SoundStreamResampled : public ::testing::TestWithParam<Layout> {};

// Other rates are resampled on the way: the same length (give or take the
// resampler's last few milliseconds) and loudness.
TEST_P(SoundStreamResampled, KeepsLengthAndLoudness) {
    const auto bytes = toneOgg(GetParam());
    const std::vector<std::int16_t> whole = decodeSound(bytes);
    ASSERT_FALSE(whole.empty());
    auto stream = SoundStream::open(bytes);
    ASSERT_TRUE(stream);
    const std::vector<std::int16_t> streamed = readInPieces(*stream);
    EXPECT_NEAR(static_cast<double>(streamed.size()), static_cast<double>(whole.size()),
                whole.size() * 0.01);
    EXPECT_NEAR(rmsOf(streamed), rmsOf(whole), rmsOf(whole) * 0.03);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SoundStreamResampled,
                         ::testing::Values(Layout{1, 22050}, Layout{2, 48000}));

TEST(SoundStream, RefusesWhatIsNotOggVorbis) {
    EXPECT_FALSE(SoundStream::open({}));
    EXPECT_FALSE(SoundStream::open(std::vector<std::uint8_t>(200, 0x4F)));
    std::vector<std::uint8_t> truncated = encodeOgg(sine(4410, 44100, 440, 0.5f), 1, 44100);
    truncated.resize(40);
    EXPECT_FALSE(SoundStream::open(truncated));
}

TEST(SoundData, OnlyLongOggSoundsAreStreamed) {
    const auto shortOgg = makeSoundData(encodeOgg(sine(44100 * 2, 44100, 440, 0.5f), 1, 44100));
    const auto longOgg = makeSoundData(encodeOgg(sine(22050 * 11, 22050, 440, 0.5f), 1, 22050));
    EXPECT_FALSE(shortOgg->streamed());
    EXPECT_TRUE(longOgg->streamed());
    EXPECT_FALSE(longOgg->decoded()) << "telling its length must not decode it";
}

// Listens to the dummy device's final mix.
struct MixListener {
    std::atomic<double> sumOfSquares{0};
    std::atomic<long> samples{0};

    static void listen(void* self, Uint8* stream, int bytes) {
        auto& listener = *static_cast<MixListener*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        double sum = 0;
        for (int i = 0; i < bytes / 2; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        listener.sumOfSquares = listener.sumOfSquares + sum;
        listener.samples += bytes / 2;
    }
    void reset() {
        sumOfSquares = 0;
        samples = 0;
    }
    double rms() const { return samples ? std::sqrt(sumOfSquares / samples) : 0.0; }
};

struct StreamedDeviceTest : ::testing::Test {
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

// A long track plays from the stream: it is heard at once, stops being heard
// when paused, and was never decoded whole.
TEST_F(StreamedDeviceTest, LongTrackIsHeardWithoutBeingDecodedWhole) {
    auto audio = Audio::createDevice();
    ASSERT_TRUE(audio);
    audio->prepare();
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32{SDL_INIT_AUDIO});
    MixListener listener;
    Mix_SetPostMix(&MixListener::listen, &listener);

    const Channel music = audio->allocChannel();
    const Sound track(makeSoundData(encodeOgg(sine(22050 * 12, 22050, 440, 0.5f), 1, 22050)));
    EXPECT_EQ(audio->play(track, music), music);
    EXPECT_TRUE(audio->playing(music));
    EXPECT_FALSE(track.data()->decoded());
    SDL_Delay(100); // the first mixes may hold the silence before the stream
    listener.reset();
    SDL_Delay(300);
    EXPECT_GT(listener.rms(), 8000.0) << "the track is not heard";

    audio->pause(music);
    EXPECT_FALSE(audio->playing(music));
    SDL_Delay(60);
    listener.reset();
    SDL_Delay(200);
    EXPECT_LT(listener.rms(), 1.0) << "a paused track is still heard";

    // Another sound on the channel replaces the stream; playing the track
    // again starts it anew.
    const Sound blip(makeSoundData(encodeOgg(sine(44100, 44100, 440, 0.5f), 1, 44100)));
    audio->play(blip, music);
    EXPECT_TRUE(audio->playing(music));
    EXPECT_TRUE(audio->playing(audio->play(track, music)));
    Mix_SetPostMix(nullptr, nullptr);
    audio.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

} // namespace
} // namespace media
