// What the rules show and play while they work: the one door from the game
// rules to the screen. The rules say what happened (a unit stepped, a unit was
// mobilised, a battle opened) through these calls and never touch pictures,
// fonts or sounds themselves. The screen implements it for the player; the
// quiet implementation shows nothing and waits for nothing, so tests, bots and
// fast-forwarded turns run the very same rules.
#pragma once

#include "world/hex_geometry.h"

#include <string>

// The sounds a rule can ask for; the screen picks the recording.
enum class SoundCue {
    GalanorMovement,
    ShadowRizuMovement,
    GalanorDeath,
    ShadowRizuDeath,
    PlaceTakenOver, // a fortress, citadel or rune ring changes hands
    Reinforcements,
    BattleEngaged,
    SorcerySummoned,
    Fighting,
};

// How one frame of the map screen is drawn.
struct FrameOptions {
    bool present = true;          // show it now; otherwise it stays in the back buffer
    bool infoBox = false;         // the information box with its two lines
    bool highlightCursor = false; // mark the hex under the cursor
};

// What a cursor glide shows after each step.
enum class GlideFrames { None, Map, MapWithInfoBox };
// What the HUD shows when a glide arrives.
enum class GlidePanel {
    Cleared,     // empty HUD lines
    CurrentUnit, // the panel of `currentUnit`
    TargetHex,   // the panel of whatever stands on the target hex
};

struct GlideOptions {
    GlideFrames frames = GlideFrames::Map;
    GlidePanel panel = GlidePanel::Cleared;
    int stepDelayMs = 0;
};

// Two lines for the information box, each centred by its character count.
struct InfoMessage {
    std::string line1;
    std::string line2;
    int length1 = 0;
    int length2 = 0;
};

// Which of the six steps around the picked-up unit it can make and pay for.
struct MoveArrows {
    bool left = false;
    bool right = false;
    bool upLeft = false;
    bool upRight = false;
    bool downLeft = false;
    bool downRight = false;
    friend bool operator==(const MoveArrows&, const MoveArrows&) = default;
};

// What the player is told when troops join the army: a unit mobilised or a
// fortress reinforced. The information box centres each line by its own
// length.
struct MobilisationNotice {
    std::string title; // "Sithrin of Heredach mobilised", "Yarthros reinforced"
    std::string text;  // "120 warriors, 40 riders"
    int ms = 2500;     // how long it stays up once the troops are there
    // The Reinforcements phase marks the hex the cursor has glided to.
    bool markCursorHex = false;
};

// The two HUD lines describing a hex.
struct TerrainDescription {
    std::string txt1;
    std::string txt2;
};

class Presentation {
  public:
    virtual ~Presentation() = default;

    // Walks the map cursor hex by hex to map position `target`.
    virtual void glideCursorTo(TPoint target, const GlideOptions& options) = 0;
    virtual void drawFrame(const FrameOptions& options) = 0;
    // Shows `message` in the information box for `ms`, then clears it.
    virtual void showMessage(const InfoMessage& message, int ms) = 0;
    virtual void wait(int ms) = 0;
    virtual void playSound(SoundCue cue) = 0;
    // The arrows around the cursor: which steps the picked-up unit can take.
    virtual void showMoveArrows(const MoveArrows& arrows) = 0;
    // Troops of the Reinforcements phase are on their way: the cursor glides
    // to `place` with `notice` already in the information box. The troops
    // join, and then `showMobilisation` holds the notice.
    virtual void approachMobilisation(TPoint place, const MobilisationNotice& notice) = 0;
    virtual void showMobilisation(const MobilisationNotice& notice) = 0;
    virtual void showTerrainDescription(const TerrainDescription& description) = 0;
};

// Shows nothing, plays nothing and waits for nothing.
class QuietPresentation final : public Presentation {
  public:
    void glideCursorTo(TPoint, const GlideOptions&) override {}
    void drawFrame(const FrameOptions&) override {}
    void showMessage(const InfoMessage&, int) override {}
    void wait(int) override {}
    void playSound(SoundCue) override {}
    void showMoveArrows(const MoveArrows&) override {}
    void approachMobilisation(TPoint, const MobilisationNotice&) override {}
    void showMobilisation(const MobilisationNotice&) override {}
    void showTerrainDescription(const TerrainDescription&) override {}
};
