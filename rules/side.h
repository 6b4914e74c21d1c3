// The two sides of the war. The values are the side numbers the rules pass
// around (1 the player's Galanor, 0 the computer's ShadowLords).
#pragma once

enum class Side { ShadowLords = 0, Galanor = 1 };

constexpr Side opponentOf(Side side) {
    return side == Side::Galanor ? Side::ShadowLords : Side::Galanor;
}
