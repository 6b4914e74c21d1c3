// The window back end on SDL's dummy video driver: the frame is kept between
// presents, shown scaled as one picture, and the renderer is chosen by the
// machine or by the player's setting.
#include "media/renderer_choice.h"
#include "media/retained_canvas.h"
#include "media/window.h"
#include "tests/media/test_drawing_fixtures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace media {
namespace {

// Each test starts with the renderer setting unset and SDL video on the dummy driver, and shuts
// the video subsystem down afterwards so nothing carries over between tests.
struct WindowTest : ::testing::Test {
    void SetUp() override {
        unsetenv(rendererVariable);
        // The hint must be set before the subsystem starts, because SDL picks the video driver at
        // that point.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Builds an opaque one-colour image whose single frame covers the whole picture, four RGBA bytes
// per pixel in row order.
std::shared_ptr<ImageData> solid(int width, int height, std::uint8_t r, std::uint8_t g,
                                 std::uint8_t b) {
    auto image = std::make_shared<ImageData>();
    image->width = image->frameWidth = width;
    image->height = image->frameHeight = height;
    for (int i = 0; i < width * height; ++i)
        image->rgba.insert(image->rgba.end(), {r, g, b, 255});
    return image;
}

// Packs the pixel at (x, y) into 0xRRGGBBAA, so 200, 20, 20, 255 reads as 0xC81414FF.
std::uint32_t at(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

TEST_F(WindowTest, APresentWithNothingDrawnShowsTheSameFrame) {
    auto window = Window::open("test", 40, 30, false);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->renderer(), RendererKind::Software) << "the dummy driver has no GPU";
    SdlCanvas& canvas = window->canvas();
    const auto red = solid(10, 10, 200, 20, 20);
    canvas.beginDrawing(std::nullopt);
    canvas.clear();
    canvas.blit(*red, {0, 0, 10, 10}, 5, 7, Paint{});
    canvas.endDrawing();
    canvas.present();
    const auto first = canvas.readFrame();
    // The red tile drawn at (5, 7) covers (6, 8), while the corner outside it keeps the clear
    // colour, opaque black.
    EXPECT_EQ(at(first, 40, 6, 8), 0xC81414FFu);
    EXPECT_EQ(at(first, 30, 0, 0), 0x000000FFu);

    // Each present with nothing drawn must leave both the kept frame and what the window shows
    // equal to the first frame, at the window's own 40 by 30.
    for (int present = 0; present < 3; ++present) {
        canvas.present();
        EXPECT_EQ(canvas.readFrame(), first) << "present " << present;
        int width = 0, height = 0;
        const auto shown = canvas.readWindow(width, height);
        ASSERT_EQ(width, 40);
        ASSERT_EQ(height, 30);
        EXPECT_EQ(shown, first) << "the window does not show the kept frame";
    }
}

// Two tiles side by side, the window made two and a half times as large: the
// frame is scaled as one picture, so no darker line shows where they meet.
TEST_F(WindowTest, AScaledFrameHasNoSeamBetweenTiles) {
    auto window = Window::open("test", 112, 75, false);
    ASSERT_TRUE(window);
    SDL_SetWindowSize(window->sdlWindow(), 280, 188);
    // Pumping events lets SDL take in the new size before the frame is drawn.
    SDL_PumpEvents();
    RetainedCanvas canvas(window->canvas());
    const auto grass = solid(56, 75, 40, 150, 30);
    // The two 56-wide tiles meet at x 56, which the 2.5 scale places at x 140 in the window.
    for (const float x : {0.0f, 56.0f})
        canvas.blit(*grass, {0, 0, 56, 75}, x, 0, Paint{});
    canvas.present();

    int width = 0, height = 0;
    const auto shown = window->canvas().readWindow(width, height);
    ASSERT_EQ(width, 280);
    ASSERT_EQ(height, 188);
    for (const int y : {10, 94, 170}) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = at(shown, width, x, y);
            // Bits 16 to 23 hold green; every pixel on the three rows must stay within 3 of 150,
            // including where the tiles meet.
            ASSERT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 150, 3)
                << "a seam at " << x << "," << y;
        }
    }
}

// Pictures loaded but not drawn yet are decoded and made into textures in
// the time frames spend waiting, and the window keeps only the textures.
TEST(WindowedMedia, PicturesAreMadeReadyWhileFramesWait) {
    // Both variables are set before the media is created so that video and sound use SDL's dummy
    // drivers.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::Assets assets;
    for (const char* name : {"a.png", "b.png", "c.png"})
        assets.add(name, testing::png(30, 20, testing::picture(30, 20, {90, 60, 30})));
    auto media = Media::createWindowed(assets.catalogue(), ".");
    ASSERT_TRUE(media->openGraphics(64, 48, 0, 60, 0));
    const Image pictures[] = {media->loadImage("incbin::a.png"), media->loadImage("incbin::b.png"),
                              media->loadImage("incbin::c.png")};
    // Straight after loading, no picture has a texture yet.
    for (const Image& picture : pictures)
        EXPECT_FALSE(picture.data()->texture);
    // Three cleared and flipped frames give the waiting time in which pictures are prepared.
    for (int frame = 0; frame < 3; ++frame) {
        media->cls();
        media->flip(-1);
    }
    for (const Image& picture : pictures) {
        EXPECT_TRUE(picture.data()->texture) << "not made ready";
        // Once its texture exists, a picture's RGBA pixels are expected to be released.
        EXPECT_TRUE(picture.data()->rgba.empty()) << "the window kept a second copy";
    }
    media.reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}

// The sound card opens once the first frame has been shown, not before:
// opening it would hold the first frame back.
TEST(WindowedMedia, SoundCardOpensAfterTheFirstFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto media = Media::createWindowed({}, ".");
    ASSERT_TRUE(media->openGraphics(64, 48, 0, 60, 0));
    // A channel can be allocated before any frame while the sound card stays closed; after the
    // first flip the card is open and the channel plays nothing.
    const Channel music = media->allocChannel();
    media->cls();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened before the first frame";
    media->flip(-1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32{SDL_INIT_AUDIO}) << "not opened after it";
    EXPECT_FALSE(media->channelPlaying(music));
    media.reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}

struct SettingCase {
    const char* value;
    std::optional<RendererKind> kind;
};

TEST(RendererChoice, SettingForcesEitherRenderer) {
    // The setting is matched regardless of case, as "SOFTWARE" and "Accelerated" show; an empty,
    // unknown or missing value gives no choice, leaving the renderer to the machine.
    for (const auto& [value, kind] :
         {SettingCase{"software", RendererKind::Software},
          SettingCase{"Accelerated", RendererKind::Accelerated},
          SettingCase{"SOFTWARE", RendererKind::Software}, SettingCase{"", std::nullopt},
          SettingCase{"opengl", std::nullopt}, SettingCase{nullptr, std::nullopt}}) {
        EXPECT_EQ(rendererFromSetting(value), kind) << (value ? value : "(unset)");
    }
}

TEST(RendererChoice, OpenGlDrawnByTheCpuIsRecognised) {
    // Names of CPU rasterisers such as llvmpipe, softpipe and swrast count as software, while GPU
    // names do not, even a Mesa one for Intel graphics.
    for (const char* software :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "Gallium 0.4 on softpipe", "Mesa DRI swrast",
          "Software Rasterizer", "GDI Generic Software Rasterizer"}) {
        EXPECT_TRUE(drawsInSoftware(software)) << software;
    }
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
          "AMD Radeon RX 580 (radeonsi)", "Apple M1"}) {
        EXPECT_FALSE(drawsInSoftware(gpu)) << gpu;
    }
}

TEST_F(WindowTest, AForcedAcceleratedRendererFallsBackWhereThereIsNone) {
    setenv(rendererVariable, "accelerated", 1);
    auto window = Window::open("test", 40, 30, false);
    // The variable is removed straight after opening, so a failed assertion below cannot leave it
    // set for later tests.
    unsetenv(rendererVariable);
    // The dummy driver has no accelerated renderer: the window still opens.
    ASSERT_TRUE(window);
    EXPECT_EQ(window->renderer(), RendererKind::Software);
}

} // namespace
} // namespace media
