// The sound effects, one function each, named after the sound.
#pragma once

#include "assets/generator/synth_sound.h"

namespace assets {

Sound galanorMovement(); // armoured footsteps and hooves
Sound galanorDead();     // a low horn over a heavy fall
Sound shadowMovement();  // heavy, menacing drums and stamping
Sound shadowDead();      // a dark crash
Sound fortressFallen();  // walls crashing and a tolling bell
Sound engaged();         // the clash of arms
Sound summonSorcery();   // a shimmering magical swell
Sound fighting();        // battle clamour
Sound reinforcements();  // a horn call
Sound pageTurn();        // a page of paper turning

} // namespace assets
