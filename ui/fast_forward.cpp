#include "ui/fast_forward.h"

#include "media/media.h"

namespace {

constexpr int leftButton = 1;

} // namespace

bool fastForwardHeld(media::Media& media) {
    // Held, not pressed: the key table is read as it stands after the
    // latest events, whatever a screen flushed before.
    media.pumpEvents();
    return media.keyHeld(media::key::space) != 0 || media.mouseDown(leftButton) != 0;
}
