/*
 * Turns what the keys, the pointer and the joystick ask for in a frame into one of the movement
 * phase's commands, and carries it out. pendingCommand tests the sources in a fixed order and
 * answers the first that asks. runCommand sends the command to its helper and then clears that
 * command's latched pointer frame. The helpers share the cursor in game.selector and its
 * unitSelected flag: select picks a unit up, move steps it, and endAttackSelection puts it down
 * again. Putting it down clears the flag, the HUD text and the move arrows.
 */
#include "app/player_commands.h"
#include "rules/piece_lookups.h"

#include "app/game.h"
#include "app/prompts.h"
#include "app/turn_sequence.h"
#include "rules/current_pieces.h"
#include "rules/movement.h"
#include "rules/stacking.h"
#include "ui/glide.h"
#include "ui/screen_input.h"
#include "ui/unit_panel.h"
#include "world/terrain_description.h"
#include "world/visibility.h"

namespace {

// Fixed letter keys of the commands the player cannot rebind.
constexpr int keyReturn = 13;
constexpr int keyG = 'G';
constexpr int keyN = 'N';
constexpr int keyO = 'O';
constexpr int keyT = 'T';
constexpr int keyH = 'H';
constexpr int rightButton = 2;

// The picked-up unit, or nullptr when the cursor carries none.
TGalanor* pickedUpUnit(Game& game) {
    return game.selector.unitSelected == 1 ? currentGalanor(game) : nullptr;
}

void moveCursor(Game& game, Direction direction) {
    moveInDirection(game.selector, game.gameSetup, direction);
}

void move(Game& game, Direction direction) {
    TSelector& cursor = game.selector;
    // A carried unit with no points left is put down first, so this key press moves only the
    // cursor.
    if (TGalanor* unit = pickedUpUnit(game); unit != nullptr && unit->moves == 0) {
        endAttackSelection(game, cursor.x, cursor.y, unit->index);
    }
    // Looked up again because putting the unit down above set unitSelected to 0, and this then
    // answers nullptr.
    TGalanor* unit = pickedUpUnit(game);
    if (unit == nullptr) {
        moveCursor(game, direction);
        // With no unit carried, only the cursor moves, and the panel describes whatever is under
        // it.
        showUnitPanel(game, cursor.x, cursor.y);
        return;
    }
    // A step off the edge the move itself refuses costs nothing and goes nowhere.
    if (!stepUnit(game, game.screen, *unit, direction)) return;
    moveCursor(game, direction);
    mobiliseAt(game, game.screen, cursor.x, cursor.y);
    // The lookups above may have moved `currentUnit`; the step goes on with
    // the unit that made it.
    game.currentUnit = unit->index;
    // A unit committed to battle is put down where it fights; otherwise it
    // stays picked up while it has points left.
    const TurnRules& rules = game.turnRules;
    // galanorAttack is an optional hook; when it is empty no battle can start and only the
    // remaining points decide.
    const bool engaged = rules.galanorAttack && rules.galanorAttack(game, {cursor.x, cursor.y});
    if (engaged || unit->moves == 0) {
        endAttackSelection(game, cursor.x, cursor.y, unit->index);
    } else {
        updateMoveArrows(game, game.screen);
    }
    showUnitPanel(game, cursor.x, cursor.y, {.currentUnit = true});
}

void select(Game& game, bool fromPointer) {
    TSelector& cursor = game.selector;
    if (TGalanor* carried = pickedUpUnit(game);
        carried != nullptr && findGalanor(game, cursor.x, cursor.y, 0, 1, 1) == carried->index) {
        endAttackSelection(game, cursor.x, cursor.y, carried->index);
        return;
    }
    // A failed lookup leaves the last unit of the list as the current one, so
    // without an army of ours the panel describes the hex instead.
    if (findGalanor(game, cursor.x, cursor.y, 0, 0, 1) == -1) {
        showUnitPanel(game, cursor.x, cursor.y);
        return;
    }
    TGalanor& unit = *currentGalanor(game);
    bool cancelled = false;
    // The march prompt comes only on a unit's first activation this turn: '1' marches, '0'
    // force-marches, and any other answer cancels, so the unit is not picked up. Later selects
    // skip the prompt.
    if (unit.activeThisTurn == 0) {
        const int answer = askMarchMode(game, fromPointer);
        if (answer == '1') unit.march();
        if (answer == '0') unit.forcedMarch();
        if (answer == '0' || answer == '1') unit.activeThisTurn = 1;
        cancelled = answer != '0' && answer != '1';
    }
    // A unit with no points left is only described, never picked up.
    if (!cancelled && unit.moves > 0) {
        unit.active = 1;
        cursor.unitSelected = 1;
        shiftGalanorStack(game, cursor.x, cursor.y, unit.index, 1);
        updateMoveArrows(game, game.screen);
    }
    showUnitPanel(game, cursor.x, cursor.y, {.currentUnit = true});
}

void cycleStack(Game& game) {
    const TSelector& cursor = game.selector;
    // The stack cannot be cycled while a unit is carried.
    if (cursor.unitSelected == 1) return;
    const int galanors = galanorsAt(game, cursor.x, cursor.y, 0);
    // Our own units are cycled first; an enemy stack is cycled only when fewer than two of ours
    // stand here.
    if (galanors > 1) {
        cycleGalanorStack(game, cursor.x, cursor.y, galanors);
    } else {
        const int enemies = shadowLordsAt(game, cursor.x, cursor.y, 0);
        if (enemies > 1) cycleShadowRizuStack(game, cursor.x, cursor.y, enemies);
    }
    showUnitPanel(game, cursor.x, cursor.y);
}

void garrison(Game& game) {
    const TSelector& cursor = game.selector;
    // Only a hex with a fortress takes this command; a lookup of -1 means there is none.
    if (findFortress(game, cursor.x, cursor.y, 1) == -1) return;
    game.gameText.clearTxt(game.media);
    // The recruit or station prompt is offered only when no unit is carried and an army of ours
    // that has not yet been activated this turn stands here; every other case just shows the
    // garrison.
    if (cursor.unitSelected == 1 || findGalanor(game, cursor.x, cursor.y, 0, 0, 1) == -1 ||
        currentGalanor(game)->activeThisTurn == 1) {
        showGarrison(game);
        return;
    }
    const int answer = askGarrisonAction(game);
    // '1' recruits and '2' stations; any other answer changes nothing but the panel.
    if (answer == '1') recruitFromFortress(game);
    if (answer == '2') stationInFortress(game);
    showUnitPanel(game, cursor.x, cursor.y, {.currentUnit = true});
}

std::optional<GameExit> endPhase(Game& game) {
    TSelector& cursor = game.selector;
    // A unit still carried is put down where the cursor stands before the turn ends.
    if (TGalanor* unit = pickedUpUnit(game)) {
        endAttackSelection(game, cursor.x, cursor.y, unit->index);
    }
    return endOfTurn(game);
}

Direction directionOf(Command command) {
    switch (command) {
    case Command::MoveUpLeft:
        return Direction::UpLeft;
    case Command::MoveUpRight:
        return Direction::UpRight;
    case Command::MoveRight:
        return Direction::Right;
    case Command::MoveDownRight:
        return Direction::DownRight;
    case Command::MoveDownLeft:
        return Direction::DownLeft;
    case Command::MoveLeft:
        return Direction::Left;
    // Only the six move commands reach this in runCommand; the rest fall here harmlessly.
    default:
        return Direction::None;
    }
}

// The pointer frame each command clears when it is done.
int* pointerFrameOf(mouseSelector& controls, Command command) {
    switch (command) {
    case Command::MoveUpLeft:
        return &controls.upLeftFrame;
    case Command::MoveUpRight:
        return &controls.upRightFrame;
    case Command::MoveRight:
        return &controls.rightFrame;
    case Command::MoveDownRight:
        return &controls.downRightFrame;
    case Command::MoveDownLeft:
        return &controls.downLeftFrame;
    case Command::MoveLeft:
        return &controls.leftFrame;
    case Command::Select:
        return &controls.selectFrame;
    case Command::CycleStack:
        return &controls.stackFrame;
    case Command::Garrison:
        return &controls.gFrame;
    case Command::NextUnit:
        return &controls.nFrame;
    case Command::EndPhase:
        return &controls.oFrame;
    case Command::Terrain:
        return &controls.tFrame;
    case Command::HexGrid:
        return &controls.hFrame;
    // None has no frame; runCommand returns before it would use this nullptr.
    case Command::None:
        break;
    }
    return nullptr;
}

} // namespace

void endAttackSelection(Game& game, int x, int y, int index) {
    putDownUnit(game, x, y, index);
    game.selector.unitSelected = 0;
    game.gameText.clearTxt(game.media);
    game.selector.clearMoveArrows();
}

Command pendingCommand(Game& game, ScreenInput& input) {
    media::Media& m = game.media;
    const TKeyHandler& keys = game.keyHandler;
    const mouseSelector& pointer = game.mouseControls;
    const TJoystick& joy = game.joystick;
    struct Source {
        Command command;
        int key;
        int pointerFrame;
        int joystickFlag;
    };
    // The order of this array is the priority order: the first source that asks wins, and the rest
    // are not read this frame.
    const Source sources[] = {
        {Command::MoveUpLeft, keys.keyUpLeft, pointer.upLeftFrame, joy.joyUpLeft},
        {Command::MoveUpRight, keys.keyUpRight, pointer.upRightFrame, joy.joyUpRight},
        {Command::MoveRight, keys.keyRight, pointer.rightFrame, joy.joyRight},
        {Command::MoveDownRight, keys.keyDownRight, pointer.downRightFrame, joy.joyDownRight},
        {Command::MoveDownLeft, keys.keyDownLeft, pointer.downLeftFrame, joy.joyDownLeft},
        {Command::MoveLeft, keys.keyLeft, pointer.leftFrame, joy.joyLeft},
        {Command::Select, keys.keySelect, pointer.selectFrame, joy.button0},
        {Command::CycleStack, keyReturn, pointer.stackFrame, joy.button3},
        {Command::Garrison, keyG, pointer.gFrame, joy.button1},
        {Command::NextUnit, keyN, pointer.nFrame, joy.button2},
        {Command::EndPhase, keyO, pointer.oFrame, joy.button4},
        {Command::Terrain, keyT, pointer.tFrame, joy.button5},
        {Command::HexGrid, keyH, pointer.hFrame, joy.button6},
    };
    for (const Source& source : sources) {
        if (input.keyDown(source.key) != 0 || source.pointerFrame == 1 ||
            source.joystickFlag == 1) {
            return source.command;
        }
        // A right click anywhere asks for the garrison too, counted only
        // when no other source already does.
        if (source.command == Command::Garrison && m.mouseHit(rightButton) != 0) {
            return Command::Garrison;
        }
    }
    return Command::None;
}

bool opensAScreen(Command command) {
    return command == Command::Select || command == Command::Garrison ||
           command == Command::EndPhase;
}

std::optional<GameExit> runCommand(Game& game, Command command) {
    const TSelector& cursor = game.selector;
    // Read before the command runs, because the pointer frame is cleared at the end; it tells the
    // march prompt whether Select came from a click.
    const bool fromPointer = game.mouseControls.selectFrame == 1;
    std::optional<GameExit> exit;
    switch (command) {
    case Command::MoveUpLeft:
    case Command::MoveUpRight:
    case Command::MoveRight:
    case Command::MoveDownRight:
    case Command::MoveDownLeft:
    case Command::MoveLeft:
        move(game, directionOf(command));
        break;
    case Command::Select:
        select(game, fromPointer);
        break;
    case Command::CycleStack:
        cycleStack(game);
        break;
    case Command::Garrison:
        garrison(game);
        break;
    case Command::NextUnit:
        // Next unit is ignored while a unit is carried.
        if (cursor.unitSelected == 0) selectNextUnit(game);
        break;
    case Command::EndPhase:
        exit = endPhase(game);
        break;
    case Command::Terrain:
        describeTerrain(game, game.screen, cursor.x, cursor.y, 0, 0);
        break;
    case Command::HexGrid:
        // Flips between 0 and 1 when it already holds one of them: 0 becomes 1, and 1 becomes 0.
        game.gameSetup.displayHex = 1 - game.gameSetup.displayHex;
        break;
    case Command::None:
        return std::nullopt;
    }
    *pointerFrameOf(game.mouseControls, command) = 0;
    return exit;
}
