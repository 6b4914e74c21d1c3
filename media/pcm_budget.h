// Keeps the decoded PCM of played sounds under a memory budget. Ten music
// tracks decoded at once would take well over a hundred megabytes, so the
// least recently played sounds that nothing is sounding give their PCM back;
// it is decoded again if they are played again.
#pragma once

#include "media/audio.h"

#include <cstddef>
#include <functional>
#include <list>
#include <memory>

namespace media {

class PcmBudget {
  public:
    static constexpr std::size_t defaultMaxBytes = 64u << 20;

    explicit PcmBudget(std::size_t maxBytes = defaultMaxBytes) : maxBytes_(maxBytes) {}

    // Call when `sound` starts playing. `sounding` tells whether some voice is
    // still sounding a sound; `release` lets the back end drop its own
    // references to a sound's PCM before it is freed.
    void played(SoundData& sound, const std::function<bool(const SoundData&)>& sounding,
                const std::function<void(SoundData&)>& release);

  private:
    std::size_t maxBytes_;
    std::list<std::weak_ptr<SoundData>> recent_; // most recently played first
};

} // namespace media
