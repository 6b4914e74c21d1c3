// The computer's judgement whether an attack is worth making, asked when its
// dice leave the choice open.
#pragma once

struct GameModel;

class AttackDecision {
  public:
    virtual ~AttackDecision() = default;
    // Whether `currentEnemy` attacks the hex it stepped onto; `fortress` is the
    // Galanor fortress or citadel there, or -1.
    virtual bool decideAttack(GameModel& game, int fortress) = 0;
};
