// The pictures and sounds several screens share: the fog and grid overlays,
// the overview map's veils, the story pages' photographs, portraits and
// shields, the about page and the page-turn sound.
#pragma once

#include "media/media.h"

struct SetupPictures {
    media::Image hexOverlay;
    media::Image notVisited, visited;
    media::Image notVisitedMini, visitedMini;
    media::Image aboutBackground;
    media::Sound pageTurnSound;
    media::Image visitedRight, visitedLeft, visitedTLeft, visitedBLeft, visitedTRight,
        visitedBRight;

    // Pictures of the introduction and story pages.
    media::Image photo1, photo2, photo3, photo4, photo5, photo6, photo7, photo8, photo9, photo10,
        photo11, photo12;
    media::Image okIntroButton;

    media::Image fortressShield, runeRingShield;
    media::Image elfWarrior, elfRider, orcWarrior, orcRider, savantorRider, rovaniumRider,
        rovaniumWarrior, heredachWarrior, morgalionWarrior, shadowRizuCommander;
    media::Image shadowRizuShield, imrythShield, rovaniumShield, heredachShield, morgalionShield,
        savantorShield;

    static SetupPictures Load(media::Media& media);
};
