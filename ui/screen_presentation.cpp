#include "ui/screen_presentation.h"

#include "rules/battle_messages.h"
#include "ui/fast_forward.h"
#include "ui/frame_renderer.h"
#include "ui/game_screen.h"
#include "ui/glide.h"

namespace {

constexpr int leftButton = 1;
constexpr int approachStepMs = 150;
// The opacity of an arrow the picked-up unit can follow.
constexpr float arrowShown = 0.3f;

float arrowOpacity(bool shown) {
    return shown ? arrowShown : 0.0f;
}

} // namespace

ScreenPresentation::ScreenPresentation(GameScreen& game)
    : game_(game), sounds_(SoundBank::Load(game.media)) {}

void ScreenPresentation::allowFastForward(bool allowed) {
    if (!allowed && fastForwardUsed_) {
        // Reading the clicks uses them up; a button still held stays down.
        game_.media.flushKeys();
        game_.media.mouseHit(leftButton);
    }
    fastForwardAllowed_ = allowed;
    fastForwardUsed_ = false;
}

bool ScreenPresentation::skipping() {
    if (quiet_) return true;
    const bool skip = fastForwardAllowed_ && fastForwardHeld(game_.media);
    fastForwardUsed_ = fastForwardUsed_ || skip;
    return skip;
}

void ScreenPresentation::glideCursorTo(TPoint target, const GlideOptions& options) {
    if (skipping()) {
        // The cursor still walks the same way to the same hex, unseen.
        ::glideCursorTo(game_, target, {.frames = GlideFrames::None, .panel = options.panel});
        return;
    }
    ::glideCursorTo(game_, target, options);
}

void ScreenPresentation::drawFrame(const FrameOptions& options) {
    ::drawFrame(game_, options);
}

void ScreenPresentation::showMessage(const InfoMessage& message, int ms) {
    ::showMessage(game_, message, skipping() ? 0 : ms, {});
}

void ScreenPresentation::wait(int ms) {
    if (!skipping()) game_.media.delay(ms);
}

void ScreenPresentation::playSound(SoundCue cue) {
    game_.media.playSound(sounds_.sound(cue));
}

void ScreenPresentation::showMoveArrows(const MoveArrows& arrows) {
    TSelector& cursor = game_.selector;
    cursor.arrowLeftHighlight = arrowOpacity(arrows.left);
    cursor.arrowRightHighlight = arrowOpacity(arrows.right);
    cursor.arrowUpLeftHighlight = arrowOpacity(arrows.upLeft);
    cursor.arrowUpRightHighlight = arrowOpacity(arrows.upRight);
    cursor.arrowDownLeftHighlight = arrowOpacity(arrows.downLeft);
    cursor.arrowDownRightHighlight = arrowOpacity(arrows.downRight);
}

void ScreenPresentation::approachMobilisation(TPoint place, const MobilisationNotice& notice) {
    // The notice waits in the box, drawn with every step of the glide.
    ::showMessage(game_, infoMessage(notice.title, notice.text), 0,
                  {.present = false, .clearAfter = false});
    ::glideCursorTo(game_, place,
                    {.frames = GlideFrames::MapWithInfoBox, .stepDelayMs = approachStepMs});
}

void ScreenPresentation::showMobilisation(const MobilisationNotice& notice) {
    // The move arrows of the unit that walked onto the hex go away.
    game_.selector.clearMoveArrows();
    ::showMessage(game_, infoMessage(notice.title, notice.text), notice.ms,
                  {.highlightCursor = notice.markCursorHex});
}

void ScreenPresentation::showTerrainDescription(const TerrainDescription& description) {
    TGameText& text = game_.gameText;
    text.clearTxt(game_.media);
    text.txt1 = description.txt1;
    text.txt2 = description.txt2;
}
