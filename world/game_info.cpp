#include "world/game_info.h"

#include "media/text.h"
#include "world/game_model.h"

#include <array>

namespace {

// Only the two display modes the screens are laid out for exist; anything
// else in the file (an empty field, a hand edit) would open a window the
// layouts cannot fill.
void keepDisplayModeValid(TGameSetup& s) {
    if (s.xRes == 1024 && s.yRes == 768) return;
    s.xRes = 800;
    s.yRes = 600;
}

int flag(int value) {
    return value != 0 ? 1 : 0;
}

} // namespace

void applyGameInfoLine(TGameSetup& s, std::string_view line, int skipScores) {
    const std::vector<std::string> fields = media::splitFields(line);
    auto number = [&](std::size_t field) {
        return field <= fields.size() ? media::textToInt(fields[field - 1]) : 0;
    };
    auto text = [&](std::size_t field) {
        return field <= fields.size() ? fields[field - 1] : std::string();
    };
    s.displayHex = number(1);
    s.gUnits = number(2);
    s.slUnits = number(3);
    s.level = number(4);
    s.turns = number(5);
    s.currentTurn = number(6);
    s.currentPhase = number(7);
    s.fortresses = number(8);
    s.citadels = number(9);
    s.fortressesG = number(10);
    s.fortressesSL = number(11);
    s.runeRings = number(12);
    s.runeRingsG = number(13);
    s.runeRingsSL = number(14);
    s.gUnitsLeft = number(15);
    s.slUnitsLeft = number(16);
    s.totalGWarriorLosses = number(17);
    s.totalGRiderLosses = number(18);
    s.totalSLWarriorLosses = number(19);
    s.totalSLRiderLosses = number(20);
    s.fullScreen = flag(number(21));
    s.xRes = number(22);
    s.yRes = number(23);
    s.oldTileSet = flag(number(24));
    s.enemyName = text(25);
    s.ourName = text(26);
    s.campaignMode = number(27);
    s.scenario = number(28);
    if (skipScores == 0) {
        s.scenario1Score = number(29);
        s.scenario2Score = number(30);
    }
    keepDisplayModeValid(s);
}

void readGameInfo(GameModel& game, std::string_view fileName, int skipScores) {
    auto stream = game.files.open(fileName, true, false);
    if (!stream) return;
    applyGameInfoLine(game.gameSetup, stream->readLine(), skipScores);
}

std::string settingsLine(const TGameSetup& s) {
    using media::intToText;
    const std::array<std::string, 30> fields = {
        "0",
        intToText(s.gUnits),
        intToText(s.slUnits),
        "2",
        "50",
        "1",
        "1",
        intToText(s.fortresses),
        intToText(s.citadels),
        intToText(s.fortressesG),
        intToText(s.fortressesSL),
        intToText(s.runeRings),
        intToText(s.runeRingsG),
        intToText(s.runeRingsSL),
        intToText(s.gUnitsLeft),
        intToText(s.slUnitsLeft),
        "0",
        "0",
        "0",
        "0",
        intToText(s.fullScreen),
        intToText(s.xRes),
        intToText(s.yRes),
        intToText(s.oldTileSet),
        s.enemyName,
        s.ourName,
        "1",
        "0",
        intToText(s.scenario1Score),
        intToText(s.scenario2Score),
    };
    std::string line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        line += "," + fields[i];
    return line;
}

int writeSettings(GameModel& game, std::string_view fileName) {
    game.files.writeAtomically(fileName, {settingsLine(game.gameSetup)});
    return 0;
}
