/*
 * Loads the shared pictures and the page-turn sound from embedded resources into one SetupPictures
 * value, which Load returns. Most members get a fixed resource name. The twelve photos and the ten
 * portraits are filled by loops that pair a member's address with its name, so adding one means
 * editing the matching table as well as the struct.
 */
#include "ui/setup_pictures.h"

SetupPictures SetupPictures::Load(media::Media& m) {
    SetupPictures s;
    s.hexOverlay = m.loadImage("incbin::hex.png");
    s.notVisited = m.loadImage("incbin::notVisited.png");
    s.visited = m.loadImage("incbin::visited.png");
    s.notVisitedMini = m.loadImage("incbin::notVisitedMini.png");
    s.visitedMini = m.loadImage("incbin::visitedMini.png");
    s.aboutBackground = m.loadImage("incbin::aboutBackground.png");
    s.pageTurnSound = m.loadSound("incbin::pageTurn.wav");
    s.visitedRight = m.loadImage("incbin::fog-r-visit-clear.png");
    s.visitedLeft = m.loadImage("incbin::fog-l-visit-clear.png");
    s.visitedTLeft = m.loadImage("incbin::fog-tl-visit-clear.png");
    s.visitedBLeft = m.loadImage("incbin::fog-bl-visit-clear.png");
    s.visitedTRight = m.loadImage("incbin::fog-tr-visit-clear.png");
    s.visitedBRight = m.loadImage("incbin::fog-br-visit-clear.png");

    // photos[i] gets the file named by photoNames[i], so both arrays must keep the same length and
    // order; for example photo1 comes from "incbin::photo-citadel.png" and photo12 from
    // "incbin::photo-buttons.png".
    media::Image* photos[] = {&s.photo1, &s.photo2, &s.photo3, &s.photo4,  &s.photo5,  &s.photo6,
                              &s.photo7, &s.photo8, &s.photo9, &s.photo10, &s.photo11, &s.photo12};
    const char* photoNames[] = {"citadel", "shadowRizu", "runeRing", "farm",    "trees", "mine",
                                "snow",    "olphid",     "yarthros", "oberdon", "keys",  "buttons"};
    // The bound of 12 must match the length of both arrays above, or the loop reads past one of
    // them.
    for (int i = 0; i < 12; ++i) {
        *photos[i] = m.loadImage(std::string("incbin::photo-") + photoNames[i] + ".png");
    }
    s.okIntroButton = m.loadImage("incbin::okIntroButton.png");

    s.fortressShield = m.loadImage("incbin::fortressShield.png");
    s.runeRingShield = m.loadImage("incbin::runeRingShield.png");
    // Pairs the member to fill with its resource name, so a single loop fills all ten portraits.
    struct Portrait {
        media::Image* image;
        const char* name;
    };
    const Portrait portraits[] = {
        {&s.elfWarrior, "elfWarrior"},
        {&s.elfRider, "elfRider"},
        {&s.orcWarrior, "orcWarrior"},
        {&s.orcRider, "orcRider"},
        {&s.savantorRider, "savantorRider"},
        {&s.rovaniumRider, "rovaniumRider"},
        {&s.rovaniumWarrior, "rovaniumWarrior"},
        {&s.heredachWarrior, "heredachWarrior"},
        {&s.morgalionWarrior, "morgalionWarrior"},
        {&s.shadowRizuCommander, "shadowRizuCommander"},
    };
    // Each name becomes the prefix, the name and ".png"; for example elfWarrior is loaded from
    // "Incbin::elfWarrior.png".
    for (const Portrait& p : portraits) {
        *p.image = m.loadImage(std::string("Incbin::") + p.name + ".png");
    }
    s.shadowRizuShield = m.loadImage("incbin::shadowRizu.png");
    s.imrythShield = m.loadImage("incbin::Imryth.png");
    s.rovaniumShield = m.loadImage("incbin::Rovanium.png");
    s.heredachShield = m.loadImage("incbin::Heredach.png");
    s.morgalionShield = m.loadImage("incbin::Morgalion.png");
    s.savantorShield = m.loadImage("incbin::Savantor.png");
    return s;
}
