// render_map <data folder> <1|2> <out.png> [--old]
//
// Paints a scenario's whole map into one PNG for map makers: every tile with
// its blending edges, the fortresses, citadels and rune rings, and the units
// in play, all uncovered. It reads the data with the game's own readers and
// draws with the game's own tile and piece drawing on the headless software
// raster, so the picture is what players see, only without fog or scrolling.
#include "app/game.h"
#include "assets/embedded_assets.h"
#include "rules/piece_lookups.h"
#include "ui/piece_drawing.h"
#include "ui/tile_drawing.h"
#include "world/game_info.h"
#include "world/map_reader.h"
#include "world/piece_readers.h"
#include "world/scenario_facts.h"
#include "world/transitions.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Odd rows start half a tile left of the map's edge; tiles are 75 pixels
// high, so the last row reaches 18 pixels below its row.
constexpr int marginLeft = hexgrid::halfWidth;
constexpr int pictureWidth = hexgrid::columns * hexgrid::tileWidth + hexgrid::halfWidth;
constexpr int pictureHeight =
    hexgrid::rows * hexgrid::rowHeight + (hexgrid::tilePictureHeight - hexgrid::rowHeight);
// Fixed, so that the same data always gives the same picture.
constexpr std::uint32_t tileVariantSeed = 1;

int usage() {
    std::fprintf(stderr, "usage: render_map <data folder> <1|2> <out.png> [--old]\n");
    return 2;
}

void readScenario(Game& game, const ScenarioFiles& files) {
    readGalanorFile(game, files.galanor, 0);
    readShadowRizuFile(game, files.shadowRizu, 0);
    readFortressFile(game, files.fortress, 0);
    readRuneRingFile(game, files.runeRing, 0);
    loadMapFiles(game, files.terrain, files.region);
    buildTransitions(game, files.terrain);
}

// Tiles row by row; each tile's blending edges are drawn once the tiles they
// overlap are down, in the order the game screen uses.
void drawTiles(Game& game, int ox, int oy) {
    for (int row = 0; row < hexgrid::rows; ++row) {
        for (int column = 0; column < hexgrid::columns; ++column) {
            drawTile(game, game.mapTiles(column, row), ox, oy);
            if (row > 0) {
                if (row % 2 == 0) {
                    drawTileTransitions(game, game.mapTiles(column, row - 1), ox, oy);
                } else if (column > 0) {
                    drawTileTransitions(game, game.mapTiles(column - 1, row - 1), ox, oy);
                }
            }
            if (column > 0 && (row == hexgrid::rows - 1 || row == 0)) {
                drawTileTransitions(game, game.mapTiles(column - 1, row), ox, oy);
            }
        }
    }
}

bool placeAt(const Game& game, int x, int y, bool fortress) {
    if (fortress) {
        for (const TFortress& f : game.fortresses) {
            if (f.x == x && f.y == y) return true;
        }
        return false;
    }
    for (const TRuneRing& r : game.runeRings) {
        if (r.x == x && r.y == y) return true;
    }
    return false;
}

// The shield a unit standing in a stronghold carries.
void drawShield(Game& game, const TSLClass& unit, int ox, int oy, int ringShieldDy) {
    if (game.gameSetup.oldTileSet == 1 || unit.alive != 1 || unit.visible != 1 || unit.z != 0) {
        return;
    }
    const auto at = [&](const media::Image& image, int dx, int dy) {
        game.media.drawImage(image, static_cast<float>(unit.x + ox + dx),
                             static_cast<float>(unit.y + oy + dy), 0);
    };
    if (placeAt(game, unit.x, unit.y, true)) {
        at(game.pictures.fortressShield, 23, 7);
    } else if (placeAt(game, unit.x, unit.y, false)) {
        at(game.pictures.runeRingShield, 22, ringShieldDy);
    }
}

void drawPieces(Game& game, int ox, int oy) {
    drawAllFortresses(game, ox, oy);
    drawAllRuneRings(game, ox, oy);
    drawAllShadowLords(game, ox, oy);
    for (const TShadowRizu& unit : game.shadowRizus) {
        drawShield(game, unit, ox, oy, 8);
        if (unit.alive == 1 && unit.visible == 1 && shadowLordsAt(game, unit.x, unit.y, 1) > 1) {
            drawStackMarker(game, unit, ox, oy);
        }
    }
    drawAllGalanors(game, ox, oy);
    for (const TGalanor& unit : game.galanors) {
        if (unit.alive == 1 && unit.visible == 1 && galanorsAt(game, unit.x, unit.y, 1) > 1) {
            drawStackMarker(game, unit, ox, oy);
        }
        drawShield(game, unit, ox, oy, 9);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) return usage();
    const std::string_view scenario = argv[2];
    if (scenario != "1" && scenario != "2") return usage();
    const bool oldTileSet = argc == 5 && std::string_view(argv[4]) == "--old";
    if (argc == 5 && !oldTileSet) return usage();

    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    std::unique_ptr<media::Media> media =
        media::Media::createHeadless(std::move(catalogue), argv[1], {media::Raster::Software, {}});
    Game game(*media);
    readGameInfo(game, settingsFileName, 0);
    game.gameSetup.oldTileSet = oldTileSet ? 1 : 0;
    game.gameSetup.level = 1; // the whole map uncovered
    media->seedRnd(tileVariantSeed);
    const ScenarioFiles& files = (scenario == "1" ? firstScenarioFacts : secondScenarioFacts).files;
    for (const std::string_view name : {files.galanor, files.shadowRizu, files.fortress,
                                        files.runeRing, files.terrain, files.region}) {
        if (media->fileType(name) != media::FileType::File) {
            std::fprintf(stderr, "render_map: %s is missing from %s\n", std::string(name).c_str(),
                         argv[1]);
            return 1;
        }
    }
    readScenario(game, files);

    if (!media->openGraphics(pictureWidth, pictureHeight, 0, 60, 0)) {
        std::fprintf(stderr, "render_map: cannot make a %d x %d picture\n", pictureWidth,
                     pictureHeight);
        return 1;
    }
    media->setBlend(3);
    media->cls();
    drawTiles(game, marginLeft, 0);
    drawPieces(game, marginLeft, 0);
    media->flip(0);
    if (!media->saveFrame(argv[3])) {
        std::fprintf(stderr, "render_map: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("%s: scenario %s, %d x %d\n", argv[3], argv[2], pictureWidth, pictureHeight);
    return 0;
}
