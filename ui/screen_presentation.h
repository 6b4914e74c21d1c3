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

  private:
    GameScreen& game_;
    SoundBank sounds_;
};
