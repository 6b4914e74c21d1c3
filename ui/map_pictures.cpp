/*
 * Maps tiles, pieces and places to pictures, loading each file at most once. Every lookup ends in
 * named, which keeps the loaded pictures in byName_ keyed by file name. The index tables (tiles_,
 * overviewCells_, strips_, fixed_) and the per-tile-set legion maps hold only pointers into that
 * map, filled on first use, so later frames skip building names. These pointers stay valid because
 * std::map never moves its elements. A lookup that fits no picture returns one shared empty
 * picture.
 */
#include "ui/map_pictures.h"

#include "rules/battle.h"
#include "rules/fortress.h"
#include "rules/galanor.h"
#include "rules/rune_ring.h"
#include "rules/shadow_rizu.h"
#include "world/game_setup.h"
#include "world/map_tile.h"

#include <string_view>

namespace {

// A default-constructed picture handed back whenever no file applies.
const media::Image noPicture;

// Only a value of exactly 1 picks the old set; any other value uses the current one.
bool oldSet(const TGameSetup& setup) {
    return setup.oldTileSet == 1;
}

// The grounds that blend, in the order the strip table uses; -1 for any other.
int groundIndex(char letter) {
    // A ground's index is its place in this string, e.g. 's' is 2; any other letter gives -1.
    constexpr std::string_view grounds = "gdswi";
    const std::size_t at = grounds.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string_view edgeCode(TileEdge edge) {
    switch (edge) {
    case TileEdge::Right:
        return "r";
    case TileEdge::TopRight:
        return "tr";
    case TileEdge::BottomRight:
        return "br";
    }
    return "";
}

// The names of the fixed pictures, in the order of MapPictures::Fixed.
constexpr std::array<std::string_view, 15> fixedNames = {{
    "incbin::shadowRizu.png",
    "incbin::shadowRizuOld.png",
    "incbin::gFortress.png",
    "incbin::sFortress.png",
    "incbin::gCitadel.png",
    "incbin::sCitadel.png",
    "incbin::Oldfortress.png",
    "incbin::Oldcitadel.png",
    "incbin::gRuneRing.png",
    "incbin::sRuneRing.png",
    "incbin::OldruneRing.png",
    "incbin::fighting.png",
    "incbin::fightingOld.png",
    "incbin::multiple-galanors.png",
    "incbin::multiple-shadowLords.png",
}};

} // namespace

const media::Image& MapPictures::fixed(Fixed picture) {
    // Ties the name table to the enum, so a Fixed value added without a name fails to compile.
    static_assert(fixedNames.size() == fixedCount, "a name for every fixed picture");
    const auto slot = static_cast<std::size_t>(picture);
    const media::Image*& loaded = fixed_[slot];
    // The first call for a slot resolves the name through named; later calls use the cached
    // pointer.
    if (loaded == nullptr) loaded = &named(fixedNames[slot]);
    return *loaded;
}

const media::Image& MapPictures::named(std::string_view name) {
    // byName_ compares with std::less<>, so a string_view is looked up without building a
    // std::string; only a miss allocates the key.
    if (auto found = byName_.find(name); found != byName_.end()) return found->second;
    // The find just missed, so emplace always inserts and .first is the new element.
    return byName_.emplace(std::string(name), media_->loadImage(name)).first->second;
}

const media::Image& MapPictures::tile(const TMap& tile, const TGameSetup& setup) {
    // The variant must be 1 to 3; a tile with no terrain or any other variant gets the empty
    // picture.
    if (tile.pictureKind == nullptr || tile.variant < 1 || tile.variant > 3) return noPicture;
    // Slot = (terrain * 2 + set) * 4 + variant, e.g. terrain 3, old set, variant 2 gives
    // (3*2+1)*4+2 = 30; slot 0 of each group of four stays unused. terrainKindIndex must stay
    // below 14 for the slot to fit tiles_.
    const std::size_t slot = (static_cast<std::size_t>(terrainKindIndex(*tile.pictureKind)) * 2 +
                              (oldSet(setup) ? 1 : 0)) *
                                 4 +
                             static_cast<std::size_t>(tile.variant);
    const media::Image*& picture = tiles_[slot];
    if (picture == nullptr) {
        // The cached pointer is keyed by tile set as well as terrain and variant, so switching
        // sets never reuses the other set's picture.
        picture = &named(tilePictureName(*tile.pictureKind, tileSetSuffix(setup), tile.variant));
    }
    return *picture;
}

const media::Image& MapPictures::overviewCell(const TMap& tile) {
    if (tile.pictureKind == nullptr) return noPicture;
    // One cell per terrain with no tile-set split, so the overview looks the same in both sets.
    const media::Image*& picture =
        overviewCells_[static_cast<std::size_t>(terrainKindIndex(*tile.pictureKind))];
    if (picture == nullptr) {
        picture = &named(std::string("incbin::") + tile.pictureKind->overviewPicture);
    }
    return *picture;
}

const media::Image& MapPictures::strip(TileEdge edge, const EdgeBlend& blend) {
    const int own = groundIndex(blend.own);
    const int other = groundIndex(blend.other);
    // Strips exist only between two of the five blending grounds, with variant 1 or 2.
    if (own < 0 || other < 0 || blend.variant < 1 || blend.variant > 2) return noPicture;
    // Slot = ((edge*5 + own)*5 + other)*2 + variant-1, e.g. TopRight (1), own 'd' (1), other 'w'
    // (3), variant 2 gives ((5+1)*5+3)*2+1 = 67, within the 150 slots.
    const std::size_t slot =
        ((static_cast<std::size_t>(edge) * 5 + static_cast<std::size_t>(own)) * 5 +
         static_cast<std::size_t>(other)) *
            2 +
        static_cast<std::size_t>(blend.variant - 1);
    const media::Image*& picture = strips_[slot];
    if (picture == nullptr) {
        // The name joins the edge code, both ground letters and the variant, e.g. TopRight, 'd',
        // 'w', 2 gives trans-tr-d-w2.png after the prefix.
        picture = &named("incbin::trans-" + std::string(edgeCode(edge)) + "-" + blend.own + "-" +
                         blend.other + std::to_string(blend.variant) + ".png");
    }
    return *picture;
}

const media::Image& MapPictures::unit(const TGalanor& unit, const TGameSetup& setup) {
    // Each tile set has its own legion map, so a tribe's picture is cached separately per set.
    auto& legion = legions_[oldSet(setup) ? 1 : 0];
    if (auto found = legion.find(unit.tribe); found != legion.end()) return *found->second;
    // The map stores a pointer into byName_, so each tribe's name is built only once per set.
    const media::Image& picture = named("incbin::" + unit.tribe + tileSetSuffix(setup) + ".png");
    legion.emplace(unit.tribe, &picture);
    return picture;
}

const media::Image& MapPictures::unit(const TShadowRizu&, const TGameSetup& setup) {
    return fixed(oldSet(setup) ? Fixed::ShadowRizuOld : Fixed::ShadowRizu);
}

const media::Image& MapPictures::place(const TFortress& fortress, const TGameSetup& setup) {
    // Holder and kind count only when the field is exactly 1.
    const bool held = fortress.galanorOwned == 1;
    const bool citadel = fortress.citadel == 1;
    // The old set has one picture per kind, whoever holds the place.
    if (oldSet(setup)) return fixed(citadel ? Fixed::OldCitadel : Fixed::OldFortress);
    if (citadel) return fixed(held ? Fixed::GalanorCitadel : Fixed::ShadowLordCitadel);
    return fixed(held ? Fixed::GalanorFortress : Fixed::ShadowLordFortress);
}

const media::Image& MapPictures::place(const TRuneRing& ring, const TGameSetup& setup) {
    if (oldSet(setup)) return fixed(Fixed::OldRuneRing);
    return fixed(ring.galanorOwned == 1 ? Fixed::GalanorRuneRing : Fixed::ShadowLordRuneRing);
}

const media::Image& MapPictures::battleMarker(const TGameSetup& setup) {
    return fixed(oldSet(setup) ? Fixed::OldBattle : Fixed::Battle);
}

// The argument only picks the side through overloading; its fields are not read.
const media::Image& MapPictures::stackMarker(const TGalanor&) {
    return fixed(Fixed::GalanorStack);
}

const media::Image& MapPictures::stackMarker(const TShadowRizu&) {
    return fixed(Fixed::ShadowLordStack);
}
