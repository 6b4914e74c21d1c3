// The pictures of the map: tiles, overview cells, blending strips, pieces and
// battle markers, picked from what the tiles and pieces record (terrain and
// variant, legion, owner, kind of place) and the tile set, and loaded once.
#pragma once

#include "media/media.h"

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>

struct EdgeBlend;
struct TFighting;
struct TFortress;
struct TGalanor;
struct TGameSetup;
struct TMap;
struct TRuneRing;
struct TShadowRizu;

// The three edges a tile lays a blending strip over.
enum class TileEdge { Right, TopRight, BottomRight };

class MapPictures {
  public:
    explicit MapPictures(media::Media& media) : media_(&media) {}

    // A tile of the main map; Null while the tile shows no terrain.
    const media::Image& tile(const TMap& tile, const TGameSetup& setup);
    const media::Image& overviewCell(const TMap& tile);
    // Null for a pair of grounds without a strip.
    const media::Image& strip(TileEdge edge, const EdgeBlend& blend);

    // A unit's picture follows its legion and the tile set.
    const media::Image& unit(const TGalanor& unit, const TGameSetup& setup);
    const media::Image& unit(const TShadowRizu& unit, const TGameSetup& setup);
    // A place's picture follows its kind, its holder and the tile set.
    const media::Image& place(const TFortress& fortress, const TGameSetup& setup);
    const media::Image& place(const TRuneRing& ring, const TGameSetup& setup);
    const media::Image& battleMarker(const TGameSetup& setup);
    // Drawn over a hex holding several units of one side.
    const media::Image& stackMarker(const TGalanor& unit);
    const media::Image& stackMarker(const TShadowRizu& unit);

  private:
    // The pictures with a fixed name, looked up by place in a table.
    enum class Fixed {
        ShadowRizu,
        ShadowRizuOld,
        GalanorFortress,
        ShadowLordFortress,
        GalanorCitadel,
        ShadowLordCitadel,
        OldFortress,
        OldCitadel,
        GalanorRuneRing,
        ShadowLordRuneRing,
        OldRuneRing,
        Battle,
        OldBattle,
        GalanorStack,
        ShadowLordStack,
    };
    static constexpr std::size_t fixedCount = static_cast<std::size_t>(Fixed::ShadowLordStack) + 1;

    // Loads `name` once; later calls answer the same picture, Null included.
    const media::Image& named(std::string_view name);
    const media::Image& fixed(Fixed picture);

    media::Media* media_;
    std::map<std::string, media::Image, std::less<>> byName_;
    // Tiles by terrain, tile set and variant (0 unused), and overview cells
    // by terrain, looked up by index as a frame draws hundreds of them.
    static constexpr std::size_t tileSlots = 14 * 2 * 4;
    std::array<const media::Image*, tileSlots> tiles_{};
    std::array<const media::Image*, 14> overviewCells_{};
    // Strips by edge, own ground, other ground and variant.
    static constexpr std::size_t stripSlots = 3 * 5 * 5 * 2;
    std::array<const media::Image*, stripSlots> strips_{};
    std::array<const media::Image*, fixedCount> fixed_{};
    // Units by legion, one map per tile set.
    std::array<std::map<std::string, const media::Image*, std::less<>>, 2> legions_;
};
