// A presentation that shows nothing but remembers what the rules asked it to
// show, so rules tests can check what the player would see and hear.
#pragma once

#include "rules/presentation.h"

#include <vector>

namespace testing_support {

class RecordingPresentation final : public Presentation {
  public:
    void glideCursorTo(TPoint target, const GlideOptions&) override { glides.push_back(target); }
    void drawFrame(const FrameOptions&) override { ++frames; }
    void showMessage(const InfoMessage& message, int ms) override {
        messages.push_back(message);
        messageMs.push_back(ms);
    }
    void wait(int ms) override { waitedMs += ms; }
    void playSound(SoundCue cue) override { sounds.push_back(cue); }
    void showMoveArrows(const MoveArrows& shown) override { arrows.push_back(shown); }
    void approachMobilisation(TPoint place, const MobilisationNotice& notice) override {
        glides.push_back(place);
        approaches.push_back(notice);
    }
    void showMobilisation(const MobilisationNotice& notice) override {
        mobilisations.push_back(notice);
    }
    void showTerrainDescription(const TerrainDescription& description) override {
        descriptions.push_back(description);
    }

    std::vector<TPoint> glides;
    int frames = 0;
    std::vector<InfoMessage> messages;
    std::vector<int> messageMs; // how long each message stayed
    int waitedMs = 0;
    std::vector<SoundCue> sounds;
    std::vector<MoveArrows> arrows;
    std::vector<MobilisationNotice> approaches; // notices shown while gliding
    std::vector<MobilisationNotice> mobilisations;
    std::vector<TerrainDescription> descriptions;
};

} // namespace testing_support
