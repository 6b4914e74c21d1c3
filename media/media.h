// The media layer: the only door between the game and the machine.
//
// Every picture, word, sound, key press, tick of the clock, random number and
// file the game touches goes through one `Media` object. Two back ends sit
// behind it, chosen when it is created:
//   - the window back end: a real SDL2 window, renderer, audio device and
//     real time;
//   - the headless back end: the same drawing into an offscreen buffer (or
//     into a recorder that discards it), a virtual clock, scripted input and
//     audio mixed without a device.
// The game code is identical for both.
#pragma once

#include "media/asset_catalogue.h"
#include "media/file_type.h"
#include "media/resources.h"
#include "media/stream.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace media {

class Canvas;
class Clock;
class Audio;
class InputState;
class FileSystem;
class Random;

// Key codes follow the usual virtual-key numbering.
namespace key {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int digit0 = 48;  // '0' .. '9' are 48 .. 57
inline constexpr int letterA = 65; // 'A' .. 'Z' are 65 .. 90
} // namespace key

// What a headless layer does with drawing calls.
enum class Raster {
    Software, // draw into a readable RGBA buffer
    Discard,  // record the calls' count and throw them away (for timing game-side cost)
};

class Media;

// The input script of a headless layer: called every time the game pumps
// events, with the layer so it can press keys, type, move and click.
using InputScript = std::function<void(Media&)>;

// Called after every frame a headless layer presents, so a test can see
// screens that read no input while they show (timed messages, questions).
using FrameWatch = std::function<void(Media&)>;

struct HeadlessOptions {
    Raster raster = Raster::Software;
    InputScript script;
    FrameWatch watch = {};
};

class Media {
  public:
    // A real window, renderer and audio device. Directory = working directory
    // for data files.
    static std::unique_ptr<Media> createWindowed(AssetCatalogue catalogue,
                                                 std::filesystem::path workingDirectory);
    // Offscreen drawing, virtual clock, scripted input, audio without a device.
    static std::unique_ptr<Media> createHeadless(AssetCatalogue catalogue,
                                                 std::filesystem::path workingDirectory,
                                                 HeadlessOptions options = {});
    ~Media();
    Media(const Media&) = delete;
    Media& operator=(const Media&) = delete;

    bool isHeadless() const { return headless_; }

    // ---- Display ----
    // depth 0 opens a window, any other depth full screen (desktop mode,
    // letterboxed). Fixes the frame pacing at `refreshRate`.
    bool openGraphics(int width, int height, int depth, int refreshRate, int flags);
    void closeGraphics();
    int graphicsWidth() const;
    int graphicsHeight() const;
    void cls();
    // Presents the back buffer; with sync -1 waits so frames come at the
    // refresh rate (step, spread remainder, no catching up).
    void flip(int sync = -1);
    void showPointer();
    void hidePointer();
    bool pointerShown() const;
    void movePointer(int x, int y);

    // ---- Drawing (logical pixels) ----
    void drawImage(const Image& image, float x, float y, int frame = 0);
    void drawText(std::string_view text, float x, float y);
    void drawRect(float x, float y, float width, float height);
    void drawLine(float x1, float y1, float x2, float y2);
    void setColour(int red, int green, int blue);
    void setAlpha(float alpha);
    void setBlend(int mode);        // 3 = alpha blending, the only mode the game uses
    void setFont(const Font& font); // a Null font selects the built-in default
    // Width in pixels of `text` in the current font (tools and tests only: the
    // game centres text by character counts).
    int textWidth(std::string_view text);

    // ---- Resources ("incbin::" names come from the catalogue) ----
    Image loadImage(std::string_view name);
    Image loadAnimImage(std::string_view name, int cellWidth, int cellHeight, int firstCell,
                        int cellCount);
    Font loadFont(std::string_view name, int pixelSize, int style = 4);
    Sound loadSound(std::string_view name, int flags = 0);

    // ---- Audio ----
    Channel allocChannel();
    // Plays on `channel` (replacing what it played) or, with a Null channel,
    // on a fresh anonymous voice. Returns the channel it plays on.
    Channel playSound(const Sound& sound, Channel channel = Channel{});
    void pauseChannel(Channel channel);
    bool channelPlaying(Channel channel) const;

    // ---- Input (every query pumps events first) ----
    int keyDown(int code);
    // Physically down, whatever was flushed since the press, as of the last
    // pump (a flush pumps too); unlike the other queries it does not pump, so
    // a screen can note what was held when it opened before a script acts.
    int keyHeld(int code) const;
    int getKey(); // next typed character, 0 when none
    void flushKeys();
    int mouseHit(int button); // presses since the last query of that button
    int mouseDown(int button);
    void flushMouse();
    int mouseX();
    int mouseY();
    float joyX(int port = 0);
    float joyY(int port = 0);
    int joyDown(int button, int port = 0);
    void pumpEvents();
    // True once the player closed the window; screens treat it as Quit.
    bool closeRequested() const;

    // Scripted input, for the headless layer's script and tests. On the window
    // back end these feed the same tables as real events.
    void scriptKeyDown(int code);
    void scriptKeyUp(int code);
    void scriptType(int character);
    void scriptMouseMove(int x, int y);
    void scriptMouseButton(int button, bool down);
    void scriptJoystick(float x, float y);
    void scriptJoyButton(int button, bool down);
    // The player closing the window.
    void scriptWindowClose();

    // ---- Time and randomness ----
    std::uint32_t millisecs();
    void delay(int milliseconds);
    Timer createTimer(double rate);
    // Waits for the timer's next tick and returns the ticks passed since the
    // previous wait (at least 1).
    int waitTimer(Timer& timer);
    void seedRnd(std::uint32_t seed);
    int rand(int low, int high); // inclusive at both ends
    // The generator behind seedRnd and rand, for code that needs random
    // numbers and nothing else of the media layer.
    Random& random();

    // ---- Files (names matched without regard to letter case) ----
    std::unique_ptr<Stream> openFile(std::string_view name, bool readable = true,
                                     bool writable = true);
    std::unique_ptr<Stream> readFile(std::string_view name) { return openFile(name, true, false); }
    std::unique_ptr<Stream> writeFile(std::string_view name) { return openFile(name, false, true); }
    FileType fileType(std::string_view name);
    bool createFile(std::string_view name);
    bool deleteFile(std::string_view name);
    // Writes `lines` to a temporary file and renames it over `name`, so an
    // interrupted write never destroys the previous file.
    bool writeFileAtomically(std::string_view name, const std::vector<std::string>& lines);
    const std::filesystem::path& workingDirectory() const;
    // The working directory behind the calls above, for code that needs files
    // and nothing else of the media layer.
    FileSystem& files();

    // ---- Headless inspection ----
    // The last presented frame as RGBA rows (Software raster only).
    std::uint32_t pixel(int x, int y) const; // 0xRRGGBBAA
    bool saveFrame(const std::filesystem::path& pngPath) const;
    std::uint64_t drawCalls() const; // calls issued to the back end since opening
    std::uint64_t framesPresented() const;
    // Presented frames whose drawing had to be rasterised: a frame drawn the
    // same as the one before is shown without drawing it again.
    std::uint64_t framesRasterised() const;
    void advanceClock(int milliseconds); // headless only
    Audio& audio();

  private:
    Media();
    struct Parts;
    std::unique_ptr<Parts> parts_;
    bool headless_ = false;
};

} // namespace media
