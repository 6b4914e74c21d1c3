// Hand-built battle records for the combat arithmetic tests.
#pragma once

#include "rules/battle.h"

namespace battle_testing {

// Galanor attacks a ShadowRizu stack in the open: two units against one,
// 100 riders and 300 warriors against 50 riders and 400 warriors.
inline TFighting openFieldBattle() {
    TFighting b;
    b.totalGLWarriors = 300;
    b.totalGLRiders = 100;
    b.GLUnits = 2;
    b.GLLeadership = 7;
    b.GLSorcery = 4;
    b.GLTerrain = 2;
    b.GLRegion = 6;
    b.GLLuck = 4;
    b.GLExperience = 3;
    b.GLFatigue = 1;
    b.totalSLWarriors = 400;
    b.totalSLRiders = 50;
    b.SLUnits = 1;
    b.SLLeadership = 5;
    b.SLSorcery = 6;
    b.SLTerrain = 4;
    b.SLRegion = 0;
    b.SLLuck = 2;
    b.SLExperience = 2;
    b.GLDefender = 0;
    return b;
}

// The ShadowLords storm a Galanor fortress held by its garrison alone.
inline TFighting fortressAssault() {
    TFighting b;
    b.GLDefender = 1;
    b.GLFortress = 1;
    b.totalGLWarriors = 150;
    b.totalGLRiders = 50;
    b.GLTerrain = 2;
    b.totalSLWarriors = 250;
    b.totalSLRiders = 250;
    b.SLUnits = 1;
    b.SLLeadership = 6;
    b.SLTerrain = 2;
    b.SLLuck = 3;
    return b;
}

} // namespace battle_testing
