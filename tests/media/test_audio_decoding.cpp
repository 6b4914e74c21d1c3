/*
 * Tests sound decoding. WAV and Ogg Vorbis input of several channel counts and rates must come out
 * as the mixer's stereo at mixRate, keeping its length and loudness. Header-only length probes
 * must agree with the decoded length, and damaged input must decode to nothing or less.
 * `SoundData` must decode only when asked, be able to drop its PCM, and copy encoded bytes only
 * when it owns them.
 */
#include "media/audio.h"
#include "media/sound_decoder.h"
#include "tests/media/test_audio_fixtures.h"

#include <gtest/gtest.h>

namespace media {
namespace {

using test_sounds::encodeOgg;
using test_sounds::makeWav;
using test_sounds::sine;

// Root mean square of the samples, squared in double. An empty vector gives 0 rather than dividing
// by zero.
double rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

// A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2) of full scale.
constexpr double halfSineRms = 0.5 / std::numbers::sqrt2 * 32767;

TEST(SoundDecoding, OggVorbisBecomesStereo44100AtItsLength) {
    const struct {
        int channels;
        int rate;
    } cases[] = {{1, 22050}, {2, 44100}, {1, 48000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate);
        // Half a second at each rate. Whatever the input, the output must be about mixRate / 2
        // frames, within 1%, and the header probe must agree with the decoded count.
        const auto ogg = encodeOgg(sine(c.rate / 2, c.rate, 440, 0.5f), c.channels, c.rate);
        ASSERT_FALSE(ogg.empty());
        EXPECT_EQ(detectSoundKind(ogg), SoundKind::OggVorbis);
        const auto pcm = decodeSound(ogg);
        const double frames = double(pcm.size()) / mixChannels;
        EXPECT_NEAR(frames, mixRate / 2, mixRate / 200); // half a second, within 1%
        EXPECT_NEAR(rms(pcm), halfSineRms, halfSineRms * 0.1);
        ASSERT_TRUE(probeSoundFrames(ogg));
        EXPECT_NEAR(double(*probeSoundFrames(ogg)), frames, mixRate / 200);
    }
}

TEST(SoundDecoding, WavBecomesStereo44100AtItsLength) {
    const struct {
        int channels;
        int rate;
    } cases[] = {{1, 44100}, {2, 22050}, {1, 11025}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate);
        // A quarter second at each rate must come out as mixRate / 4 frames within 1%. The
        // loudness check is tighter than for Vorbis.
        const auto wav = makeWav(sine(c.rate / 4, c.rate, 300, 0.5f), c.channels, c.rate);
        EXPECT_EQ(detectSoundKind(wav), SoundKind::Wav);
        const auto pcm = decodeSound(wav);
        EXPECT_NEAR(double(pcm.size()) / mixChannels, mixRate / 4, mixRate / 400);
        EXPECT_NEAR(rms(pcm), halfSineRms, halfSineRms * 0.05);
    }
    // 100 mono frames at 44100 Hz need no resampling, so exactly 200 samples come out, with left
    // equal to right in each frame.
    const auto mono = decodeSound(makeWav(sine(100, 44100, 300, 0.5f), 1, 44100));
    ASSERT_EQ(mono.size(), 200u);
    for (std::size_t i = 0; i < mono.size(); i += 2)
        ASSERT_EQ(mono[i], mono[i + 1]);
}

TEST(SoundDecoding, DamagedBytesDecodeToNothingOrPartOfTheSound) {
    const auto ogg = encodeOgg(sine(22050, 22050, 440, 0.5f), 1, 22050);
    const auto wav = makeWav(sine(22050, 22050, 440, 0.5f), 1, 22050);
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    const std::vector<std::uint8_t> fakeOgg{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 1};
    // These carry only a format's magic bytes and none of a real stream, so each must decode to
    // nothing.
    const std::vector<std::uint8_t> fakeWav{'R', 'I', 'F', 'F', 9, 0, 0, 0, 'W', 'A', 'V', 'E'};
    EXPECT_EQ(detectSoundKind(garbage), SoundKind::Unknown);
    for (const auto& bytes : {garbage, fakeOgg, fakeWav, std::vector<std::uint8_t>{}})
        EXPECT_TRUE(decodeSound(bytes).empty());
    EXPECT_FALSE(probeSoundFrames(garbage));
    // Cut short, each keeps no more than it had.
    for (const auto& whole : {ogg, wav}) {
        for (std::size_t keep : {whole.size() / 2, std::size_t{60}, std::size_t{4}}) {
            const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + keep);
            // The whole sound is one second, 44100 stereo frames or 88200 samples. A cut copy may
            // decode to part of that but never to more.
            EXPECT_LE(decodeSound(cut).size(), 44100u * 2);
        }
    }
}

TEST(SoundData, DecodesLazilyAndCanReleaseItsPcm) {
    const auto wav = makeWav(sine(4410, 44100, 300, 0.5f), 2, 44100);
    // Built from a span, the data refers to the caller's bytes. Built from a vector, it keeps its
    // own copy.
    const auto embedded = makeSoundData(std::span<const std::uint8_t>(wav));
    EXPECT_EQ(embedded->encoded().data(), wav.data()) << "embedded bytes are not copied";
    EXPECT_FALSE(embedded->decoded());
    EXPECT_EQ(embedded->pcm().size(), 4410u * 2);
    EXPECT_EQ(embedded->decodedBytes(), 4410u * 2 * 2);
    // Releasing drops the decoded bytes, 4410 frames × 2 channels × 2 bytes = 17640, back to zero,
    // but the frame count stays known.
    embedded->releasePcm();
    EXPECT_EQ(embedded->decodedBytes(), 0u);
    EXPECT_EQ(embedded->frames(), 4410u);

    const auto owned = makeSoundData(std::vector<std::uint8_t>(wav));
    EXPECT_NE(owned->encoded().data(), wav.data());
    EXPECT_EQ(owned->kind(), SoundKind::Wav);
    EXPECT_EQ(owned->frames(), 4410u);
}

} // namespace
} // namespace media
