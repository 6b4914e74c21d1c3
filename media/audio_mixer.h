// The headless audio back end: a software mixer that runs on the virtual
// clock and keeps what it mixed, so tests can listen to it.
#pragma once

#include "media/audio.h"
#include "media/pcm_budget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace media {

class HeadlessAudio : public Audio {
  public:
    // How much of the most recent mix is kept for inspection.
    static constexpr int keptMilliseconds = 10'000;

    Channel allocChannel() override;
    Channel play(const Sound& sound, Channel channel) override;
    void pause(Channel channel) override;
    bool playing(Channel channel) const override;
    void advance(int milliseconds) override;

    // With mixing off, channels keep their timing from each sound's length
    // but nothing is decoded or mixed: whole games run without that cost.
    void setMixing(bool on) { mixing_ = on; }

    // The most recent output, interleaved stereo at mixRate, up to
    // keptMilliseconds of it.
    const std::vector<std::int16_t>& mixed() const { return mixed_; }
    // Root mean square of the last `milliseconds` of the mix (0 for silence).
    double rms(int milliseconds) const;

  protected:
    // The current position of the audio clock in mixer frames.
    virtual std::uint64_t now() const { return framesAdvanced_; }

  private:
    struct Voice {
        std::shared_ptr<SoundData> sound;
        std::uint64_t start = 0;               // clock frame at which the sound began
        std::uint64_t length = 0;              // frames
        std::optional<std::uint64_t> pausedAt; // position held while paused
        bool reserved = false;                 // allocated by the caller, never reused
    };

    bool sounding(const Voice& voice) const;
    Voice* find(Channel channel);
    const Voice* find(Channel channel) const;
    void mixInto(std::vector<std::int32_t>& sum, std::uint64_t from) const;

    std::vector<Voice> voices_;
    PcmBudget budget_;
    bool mixing_ = true;
    std::uint64_t millisecondsAdvanced_ = 0;
    std::uint64_t framesAdvanced_ = 0;
    std::vector<std::int16_t> mixed_;
};

} // namespace media
