// The arms of the five legions of Galanor and of the ShadowLords. Every
// picture that shows a legion (its map piece, its troops' portraits, its
// lords and its citadel on the story pages) takes the colours and the emblem
// from this one table, so a player knows the legion wherever it appears.
#pragma once

#include "assets/generator/brushes.h"

namespace assets {

enum class Legion { Imryth, Savantor, Heredach, Rovanium, Morgalion, ShadowLords };

enum class Emblem { Leaf, Star, Crescent, Sun, Tower, Eye };

struct Arms {
    Rgba field;  // the shield's ground, the banner and the livery
    Rgba charge; // the emblem, the banner's stripe and the trims
    Rgba rim;    // metal of the shield's edge
    Emblem emblem;
};

const Arms& armsOf(Legion legion);

// The emblem centred on (cx, cy), `size` across, in `charge`; `field` cuts the
// details out of it (a leaf's vein, a crescent's hollow, an eye's pupil).
void drawEmblem(Picture& picture, Emblem emblem, float cx, float cy, float size, Rgba charge,
                Rgba field);

// A pennant waving to the right from a pole whose foot is at (x, y).
void drawBanner(Picture& picture, float x, float y, float poleHeight, float flagWidth, Rgba field,
                Rgba stripe);

} // namespace assets
