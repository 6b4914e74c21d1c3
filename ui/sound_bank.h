// The recordings behind the sounds the rules ask for.
#pragma once

#include "media/media.h"
#include "rules/presentation.h"

#include <array>

class SoundBank {
  public:
    static SoundBank Load(media::Media& media);

    const media::Sound& sound(SoundCue cue) const;

  private:
    std::array<media::Sound, 9> sounds_;
};
