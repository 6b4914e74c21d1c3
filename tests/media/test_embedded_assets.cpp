// Every embedded asset is there under its name, at the size and cell layout
// the drawing code depends on.
#include "assets/embedded_assets.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Kind chooses the checks for an entry: its file signature, and for sounds and fonts whether the
// layer loads it.
enum class Kind { Png, Ogg, Wav, Font };

// width and height describe the whole picture; cellWidth and cells describe how the animation
// strip is cut. The size test reads these fields only for Png rows.
struct Expected {
    const char* name;
    Kind kind;
    int width, height, cellWidth, cells;
};

// Each ASSET line of the shared definition file expands into one Expected row. Adding an asset
// there adds it to every test here.
const Expected catalogue[] = {
#define ASSET(name, kind, width, height, cellWidth, cells)                                         \
    {name, Kind::kind, width, height, cellWidth, cells},
#include "assets/catalogue.def"
#undef ASSET
};

// The Discard raster lets pictures load and report their sizes without drawing anything.
struct EmbeddedAssets : ::testing::Test {
    testing_support::TempDir dir;
    std::unique_ptr<media::Media> media =
        testing_support::headlessMedia(dir.path(), {media::Raster::Discard, {}});
};

} // namespace

TEST_F(EmbeddedAssets, EveryNameIsRegisteredOnce) {
    media::AssetCatalogue registered;
    assets::registerEmbeddedAssets(registered);
    std::set<std::string> distinct;
    for (const Expected& e : catalogue)
        distinct.insert(e.name);
    // The count is checked on both the distinct listed names and the registrations. A duplicate in
    // the list, or an entry that was never registered, shows up as a mismatch.
    EXPECT_EQ(distinct.size(), 283u);
    EXPECT_EQ(registered.size(), 283u);
    for (const std::string& name : distinct)
        EXPECT_TRUE(registered.find("incbin::" + name)) << name;
}

TEST_F(EmbeddedAssets, PicturesHaveTheirSizeAndCells) {
    for (const Expected& e : catalogue) {
        if (e.kind != Kind::Png) continue;
        SCOPED_TRACE(e.name);
        const media::Image whole = media->loadImage(std::string("incbin::") + e.name);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole.width(), e.width);
        EXPECT_EQ(whole.height(), e.height);
        // Cutting cells of cellWidth by the full height from cell 0 must give exactly `cells`
        // frames, which together span the picture's width.
        const media::Image cut = media->loadAnimImage(std::string("incbin::") + e.name, e.cellWidth,
                                                      e.height, 0, e.cells);
        EXPECT_EQ(cut.frames(), e.cells);
        EXPECT_EQ(cut.width() * e.cells, e.width);
    }
}

TEST_F(EmbeddedAssets, SoundsAndFontsAreOfTheirKind) {
    media::AssetCatalogue registered;
    assets::registerEmbeddedAssets(registered);
    for (const Expected& e : catalogue) {
        SCOPED_TRACE(e.name);
        const auto bytes = registered.find(std::string("incbin::") + e.name);
        ASSERT_TRUE(bytes);
        ASSERT_GE(bytes->size(), 4u);
        // The first four bytes are compared with the format's signature.
        const std::string magic(reinterpret_cast<const char*>(bytes->data()), 4);
        switch (e.kind) {
        case Kind::Png:
            EXPECT_EQ(magic, "\x89PNG");
            break;
        case Kind::Ogg:
            EXPECT_EQ(magic, "OggS");
            EXPECT_TRUE(media->loadSound(std::string("incbin::") + e.name));
            break;
        case Kind::Wav:
            EXPECT_EQ(magic, "RIFF");
            EXPECT_TRUE(media->loadSound(std::string("incbin::") + e.name));
            break;
        case Kind::Font:
            // Fonts get no signature check; loading them must succeed.
            EXPECT_TRUE(media->loadFont(std::string("incbin::") + e.name, 16, 4));
            break;
        }
    }
}

// Only the prefix ignores letter case.
TEST_F(EmbeddedAssets, PrefixInAnyCaseAndUnknownNames) {
    EXPECT_TRUE(media->loadImage("Incbin::elfWarrior.png"));
    EXPECT_TRUE(media->loadImage("INCBIN::elfWarrior.png"));
    EXPECT_FALSE(media->loadImage("incbin::noSuchPicture.png"));
    EXPECT_FALSE(media->loadSound("incbin::noSuchSound.ogg"));
    // The name after the prefix is exact.
    EXPECT_FALSE(media->loadImage("incbin::ELFWARRIOR.png"));
}
