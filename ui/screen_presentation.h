// The presentation the player sees and hears: the rules' display steps drawn
// on the game screen and played on the sound device.
#pragma once

#include "rules/presentation.h"
#include "ui/sound_bank.h"

struct GameScreen;

class ScreenPresentation final : public Presentation {
  public:
    explicit ScreenPresentation(GameScreen& game);

    void glideCursorTo(TPoint target, const GlideOptions& options) override;
    void drawFrame(const FrameOptions& options) override;
    void showMessage(const InfoMessage& message, int ms) override;
    void wait(int ms) override;
    void playSound(SoundCue cue) override;
    void showMoveArrows(const MoveArrows& arrows) override;
    void approachMobilisation(TPoint place, const MobilisationNotice& notice) override;
    void showMobilisation(const MobilisationNotice& notice) override;
    void showTerrainDescription(const TerrainDescription& description) override;

    // While the computer's turn may be fast-forwarded, holding Space or the
    // left mouse button skips the glides' frames and every wait, so the
    // player sees the outcome at once. Only the showing changes: the rules
    // run exactly as they would, dice included.
    // The key press or click that held it down is not taken as a command
    // once the turn is over.
    void allowFastForward(bool allowed);

    // Quiet: every glide walks unseen and no message or pause waits, as if
    // fast-forward were held all game long. For bots and tools that play
    // whole games headless; the rules and their dice are unchanged.
    void setQuiet(bool quiet) { quiet_ = quiet; }

  private:
    // Whether this display step is being skipped over.
    bool skipping();

    GameScreen& game_;
    SoundBank sounds_;
    bool fastForwardAllowed_ = false;
    bool fastForwardUsed_ = false;
    bool quiet_ = false;
};

// Allows fast-forward for as long as it lives.
class FastForwardAllowed {
  public:
    explicit FastForwardAllowed(ScreenPresentation& screen) : screen_(screen) {
        screen_.allowFastForward(true);
    }
    ~FastForwardAllowed() { screen_.allowFastForward(false); }
    FastForwardAllowed(const FastForwardAllowed&) = delete;
    FastForwardAllowed& operator=(const FastForwardAllowed&) = delete;

  private:
    ScreenPresentation& screen_;
};
