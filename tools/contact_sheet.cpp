// contact_sheet <out.png> [name part]
//
// Lays every embedded picture out on one sheet for review: each at its real
// size, animation strips cut into their cells with a gap between them, its
// name lettered underneath, all on a chequered ground so that transparency
// shows. With a name part, only the pictures whose names contain it. It draws
// with the game's own media layer on the headless software raster, so each
// picture looks exactly as the game draws it.
#include "assets/embedded_assets.h"
#include "media/media.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Listed {
    std::string_view name;
    bool picture;
    int width, height, cellWidth, cells;
};

constexpr Listed kCatalogue[] = {
#define ASSET(name, kind, width, height, cellWidth, cells)                                         \
    {name, std::string_view(#kind) == "Png", width, height, cellWidth, cells},
#include "assets/catalogue.def"
#undef ASSET
};

constexpr int kSheetWidth = 1400;
constexpr int kMargin = 12;
constexpr int kCellGap = 4;
constexpr int kLabelHeight = 18;
constexpr int kChequer = 8;

struct Placed {
    Listed entry;
    media::Image cells;
    int x = 0, y = 0, width = 0;
};

int usage() {
    std::fprintf(stderr, "usage: contact_sheet <out.png> [name part]\n");
    return 2;
}

int stripWidth(const Listed& entry) {
    return entry.cellWidth * entry.cells + kCellGap * (entry.cells - 1);
}

// Shelf packing in catalogue order: left to right, a new row when full.
int layOut(std::vector<Placed>& placed, media::Media& m) {
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (Placed& p : placed) {
        p.width = std::max(stripWidth(p.entry), m.textWidth(p.entry.name));
        if (x > kMargin && x + p.width > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        p.x = x;
        p.y = y;
        x += p.width + kMargin;
        rowHeight = std::max(rowHeight, p.entry.height + kLabelHeight);
    }
    return y + rowHeight + kMargin;
}

void drawChequer(media::Media& m, int width, int height) {
    for (int y = 0; y < height; y += kChequer) {
        for (int x = 0; x < width; x += kChequer) {
            const int shade = ((x + y) / kChequer) % 2 == 0 ? 150 : 118;
            m.setColour(shade, shade, shade);
            m.drawRect(static_cast<float>(x), static_cast<float>(y), kChequer, kChequer);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return usage();
    const std::string_view filter = argc == 3 ? argv[2] : "";

    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    std::unique_ptr<media::Media> media =
        media::Media::createHeadless(std::move(catalogue), ".", {media::Raster::Software, {}});
    media::Media& m = *media;
    // Text can be measured before the sheet is open; its height is not known yet.
    m.setFont(m.loadFont("incbin::sylfaen.ttf", 14));

    std::vector<Placed> placed;
    std::vector<std::string_view> seen;
    for (const Listed& entry : kCatalogue) {
        if (!entry.picture || entry.name.find(filter) == std::string_view::npos) continue;
        if (std::find(seen.begin(), seen.end(), entry.name) != seen.end()) continue;
        seen.push_back(entry.name);
        const media::Image cells = m.loadAnimImage("incbin::" + std::string(entry.name),
                                                   entry.cellWidth, entry.height, 0, entry.cells);
        if (!cells) {
            std::fprintf(stderr, "contact_sheet: %.*s is not embedded\n",
                         static_cast<int>(entry.name.size()), entry.name.data());
            return 1;
        }
        placed.push_back({entry, cells});
    }
    if (placed.empty()) {
        std::fprintf(stderr, "contact_sheet: no picture name contains \"%.*s\"\n",
                     static_cast<int>(filter.size()), filter.data());
        return 1;
    }

    const int height = layOut(placed, m);
    if (!m.openGraphics(kSheetWidth, height, 0, 60, 0)) {
        std::fprintf(stderr, "contact_sheet: cannot make a %d x %d sheet\n", kSheetWidth, height);
        return 1;
    }
    m.setBlend(3);
    m.cls();
    drawChequer(m, kSheetWidth, height);
    for (const Placed& p : placed) {
        for (int cell = 0; cell < p.entry.cells; ++cell) {
            const int x = p.x + cell * (p.entry.cellWidth + kCellGap);
            m.drawImage(p.cells, static_cast<float>(x), static_cast<float>(p.y), cell);
        }
        m.setColour(24, 22, 20);
        m.drawRect(static_cast<float>(p.x), static_cast<float>(p.y + p.entry.height),
                   static_cast<float>(p.width), kLabelHeight);
        m.setColour(255, 255, 255);
        m.drawText(p.entry.name, static_cast<float>(p.x),
                   static_cast<float>(p.y + p.entry.height + 1));
    }
    m.flip(0);
    if (!m.saveFrame(argv[1])) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %zu pictures, %d x %d\n", argv[1], placed.size(), kSheetWidth, height);
    return 0;
}
