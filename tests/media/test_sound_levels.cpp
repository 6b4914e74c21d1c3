// Sound levels: the meter reads known signals right, and every embedded sound
// is audible, unclipped and of a length that suits its use.
#include "assets/embedded_assets.h"
#include "assets/sound_levels.h"
#include "media/asset_catalogue.h"
#include "media/sound_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100.0;

// Stereo samples from a function of time giving the (left, right) amplitude
// in [-1, 1].
std::vector<std::int16_t> stereo(double seconds, const std::function<double(double)>& left,
                                 const std::function<double(double)>& right) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const double t = i / kRate;
        for (const auto* channel : {&left, &right})
            samples.push_back(static_cast<std::int16_t>(
                std::lround(std::clamp((*channel)(t), -1.0, 32767.0 / 32768.0) * 32768.0)));
    }
    return samples;
}

std::function<double(double)> sine(double amplitude, double hertz = 997.0) {
    return [=](double t) { return amplitude * std::sin(2 * 3.14159265358979 * hertz * t); };
}

const std::function<double(double)> silence = [](double) { return 0.0; };

struct MeterCase {
    const char* what;
    std::vector<std::int16_t> samples;
    double seconds, peakDb, rmsDb, loudnessLufs;
    double quietStartSeconds, quietEndSeconds, longestGapSeconds;
};

} // namespace

TEST(SoundLevels, MeterReadsKnownSignals) {
    const auto gapped = [](double t) {
        return t >= 1.0 && t < 2.5 ? 0.0 : 0.5 * std::sin(6263 * t);
    };
    const MeterCase cases[] = {
        // A 997 Hz tone at full scale in both channels reads 0 LUFS.
        {"half-scale tone, both channels", stereo(3, sine(0.5), sine(0.5)), 3, -6.02, -9.03, -6.02,
         0, 0, 0},
        {"half-scale tone, left only", stereo(3, sine(0.5), silence), 3, -6.02, -12.04, -9.03, 0, 0,
         0},
        // The weighting leaves low tones alone.
        {"quiet low tone", stereo(2, sine(0.05, 200), sine(0.05, 200)), 2, -26.02, -29.03, -26.71,
         0, 0, 0},
        // The gap and the blocks half in it do not pull the loudness down
        // as they pull down the plain average.
        {"tone with a gap", stereo(4, gapped, gapped), 4, -6.02, -11.07, -6.58, 0, 0, 1.5},
        {"silence", stereo(1, silence, silence), 1, -200, -200, -200, 1, 0, 0},
        {"tone after a pause, then silence",
         stereo(
             3, [](double t) { return t >= 0.5 && t < 2.0 ? 0.5 * std::sin(6263 * t) : 0.0; },
             silence),
         3, -6.02, -15.05, -9.82, 0.5, 1.0, 0},
    };
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.what);
        const assets::SoundLevels l = assets::measureSound(c.samples);
        EXPECT_NEAR(l.seconds, c.seconds, 0.001);
        EXPECT_NEAR(l.peakDb, c.peakDb, 0.05);
        EXPECT_NEAR(l.rmsDb, c.rmsDb, 0.1);
        EXPECT_NEAR(l.loudnessLufs, c.loudnessLufs, 0.3);
        EXPECT_NEAR(l.quietStartSeconds, c.quietStartSeconds, 0.01);
        EXPECT_NEAR(l.quietEndSeconds, c.quietEndSeconds, 0.01);
        EXPECT_NEAR(l.longestGapSeconds, c.longestGapSeconds, 0.01);
    }
}

TEST(SoundLevels, EveryEmbeddedSoundIsAudibleUnclippedAndFitsItsUse) {
    struct Use {
        const char* what;
        std::vector<const char*> names;
        double minSeconds, maxSeconds;
        double minLufs, maxLufs; // the whole group within these
        double maxSpreadLu;      // and this close to one another
        double maxQuietEndSeconds, maxGapSeconds;
    };
    // Tracks loop through a whole turn: long enough not to tire, never
    // dropping out, with only a breath before the next. Effects say what
    // happened at once, equally loud, above the music.
    const Use uses[] = {
        {"music",
         {"SLMusic0.ogg", "SLMusic1.ogg", "SLMusic2.ogg", "SLMusic3.ogg", "SLMusic4.ogg",
          "SLMusic5.ogg", "SLMusic6.ogg", "SLMusic7.ogg", "SLMusic8.ogg", "SLMusic9.ogg",
          "victoryChorus.ogg"},
         15,
         240,
         -20,
         -14,
         1.5,
         1.2,
         1.0},
        {"effects",
         {"GLMovement.ogg", "GLDead.ogg", "SLMovement.ogg", "SLDead.ogg", "fortressFallen.ogg",
          "engaged.ogg", "summonSorcery.ogg", "fighting.ogg", "reinforcements.ogg", "pageTurn.wav"},
         0.2,
         6,
         -16,
         -10,
         1.5,
         0.3,
         0.3},
    };
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        double quietest = 0, loudest = -200;
        for (const char* name : use.names) {
            SCOPED_TRACE(name);
            const auto bytes = catalogue.find(std::string("incbin::") + name);
            ASSERT_TRUE(bytes);
            const std::vector<std::int16_t> samples = media::decodeSound(*bytes);
            ASSERT_FALSE(samples.empty());
            const assets::SoundLevels l = assets::measureSound(samples);
            EXPECT_LT(l.peakDb, -0.5) << "clips";
            EXPECT_GE(l.seconds, use.minSeconds);
            EXPECT_LE(l.seconds, use.maxSeconds);
            EXPECT_GE(l.loudnessLufs, use.minLufs);
            EXPECT_LE(l.loudnessLufs, use.maxLufs);
            EXPECT_LE(l.quietStartSeconds, 0.1);
            EXPECT_LE(l.quietEndSeconds, use.maxQuietEndSeconds);
            EXPECT_LE(l.longestGapSeconds, use.maxGapSeconds);
            quietest = std::min(quietest, l.loudnessLufs);
            loudest = std::max(loudest, l.loudnessLufs);
        }
        EXPECT_LE(loudest - quietest, use.maxSpreadLu);
    }
}

TEST(SoundLevels, PlaylistTracksLastLongEnoughToCarryATurn) {
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    for (int track = 0; track < 10; ++track) {
        const std::string name = "SLMusic" + std::to_string(track) + ".ogg";
        SCOPED_TRACE(name);
        const auto bytes = catalogue.find("incbin::" + name);
        ASSERT_TRUE(bytes);
        const auto frames = media::probeSoundFrames(*bytes);
        ASSERT_TRUE(frames);
        EXPECT_GE(static_cast<double>(*frames) / kRate, 60.0);
    }
}
