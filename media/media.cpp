/*
 * Media forwards every call to one Parts object that the two factories fill and that every other
 * method dereferences without checking. Resource bytes come from the catalogue or the file system,
 * and decoded pictures, fonts and sounds are cached by key so repeated loads share one data
 * object. Drawing goes through `canvas`: a RetainedCanvas wrapping the window's or the offscreen
 * canvas, or a RecordingCanvas. While no display is open, drawing calls are skipped and not
 * counted. Input queries pump SDL events and the headless script into InputState before reading
 * it, and the destructor releases every SDL-holding part before SDL_Quit.
 */
#include "media/media.h"

#include "media/audio.h"
#include "media/canvas.h"
#include "media/clock.h"
#include "media/file_system.h"
#include "media/font.h"
#include "media/image_loader.h"
#include "media/input_state.h"
#include "media/png_codec.h"
#include "media/random.h"
#include "media/recording_canvas.h"
#include "media/retained_canvas.h"
#include "media/sdl_canvas.h"
#include "media/sdl_input.h"
#include "media/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

namespace media {

namespace {

constexpr const char* windowTitle = "ShadowLords";
// openGraphics refuses a side above this or at or below zero, so 8192 is accepted and 8193 is not.
constexpr int maxGraphicsSide = 8192;
// resourceKey cuts this many characters off an embedded name and puts its own spelling of the
// prefix in front of the rest.
constexpr std::size_t embeddedPrefixLength = 8; // "incbin::"
// Preparing a picture in a frame's spare time: about this many pixels are
// decoded and uploaded per millisecond, and this much time is left over.
constexpr std::int64_t pixelsPreparedPerMs = 100'000;
// Worked example: a 640x480 picture is 307,200 pixels, and 307,200 / 100,000 is 3 in integer
// division. Adding this margin, it is prepared only when at least 5 ms remain before the next
// frame is due.
constexpr std::int32_t preparingMarginMs = 2;

// Coordinates beyond this cannot reach the screen; refusing them keeps NaN
// and huge values away from the renderer's integer conversions.
bool drawable(float coordinate) {
    return std::isfinite(coordinate) && std::fabs(coordinate) < 1e6f;
}

std::uint8_t colourLevel(int value) {
    // Out-of-range levels are clamped rather than wrapped: 300 becomes 255 and -5 becomes 0.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Cache key of a resource name: embedded names with the prefix in one case.
std::string resourceKey(std::string_view name) {
    // Both prefixes are kept in the key, so a file name can never produce the same key as an
    // embedded name.
    if (AssetCatalogue::isEmbeddedName(name)) {
        return "incbin::" + std::string(name.substr(embeddedPrefixLength));
    }
    return "file:" + std::string(name);
}

// A resource's bytes: a view of embedded data, or a file's contents.
struct ResourceBytes {
    // Only one of the two is filled by Parts::read; the loaders test `owned` to tell a file from
    // an embedded resource.
    std::span<const std::uint8_t> embedded;
    std::optional<std::vector<std::uint8_t>> owned;
    std::span<const std::uint8_t> bytes() const {
        // When `owned` is set its vector is used and the span is ignored.
        return owned ? std::span<const std::uint8_t>(*owned) : embedded;
    }
};

} // namespace

struct Media::Parts {
    Parts(AssetCatalogue assets, std::filesystem::path workingDirectory)
        : catalogue(std::move(assets)), files(std::move(workingDirectory)) {}

    // An embedded name is looked up only in the catalogue; a miss there is not retried on disk.
    // Either kind of miss gives nullopt.
    std::optional<ResourceBytes> read(std::string_view name) const {
        if (AssetCatalogue::isEmbeddedName(name)) {
            auto embedded = catalogue.find(name);
            if (!embedded) return std::nullopt;
            return ResourceBytes{*embedded, std::nullopt};
        }
        auto contents = files.readAll(name);
        if (!contents) return std::nullopt;
        return ResourceBytes{{}, std::move(contents)};
    }

    // Compiled-in pictures not drawn yet are made ready in the time between
    // a window frame and the next that would otherwise be slept (the splash
    // stands still for seconds), so that no later frame waits for a picture
    // to be decoded.
    void prepareBeforeNextFrame() {
        const std::uint32_t due = pacer.nextTarget();
        while (!unprepared.empty()) {
            // Entries whose picture is gone, or has already gained a texture by being drawn
            // meanwhile, are removed at no cost.
            const auto image = unprepared.front().lock();
            if (!image || image->texture) {
                unprepared.pop_front();
                continue;
            }
            // The unsigned difference is cast to signed so that a deadline already passed gives
            // negative slack instead of a huge number. For example, due 1000 and now 1003 gives
            // -3, and the loop stops.
            const auto slack = static_cast<std::int32_t>(due - clock->now());
            const std::int64_t pixels = std::int64_t{image->width} * image->height;
            // The loop stops at the first picture that does not fit rather than looking for a
            // smaller one, so pictures stay in loading order and the rest wait for a later frame.
            if (slack < preparingMarginMs + pixels / pixelsPreparedPerMs) return;
            window->canvas().prepare(*image);
            unprepared.pop_front();
        }
    }

    // A Null current font falls back to the built-in default.
    const FontData& font() const { return currentFont ? *currentFont.data() : *defaultFont; }

    void closeDisplay() {
        // `canvas` points into retained or recorder, so it is cleared first. retained wraps the
        // window's or the offscreen canvas, so it goes before them. Afterwards width and height
        // read 0 and drawing is skipped.
        canvas = nullptr;
        retained.reset();
        window.reset();
        offscreen.reset();
        recorder.reset();
        width = height = 0;
    }

    AssetCatalogue catalogue;
    FileSystem files;
    Random random;
    InputState input;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Clock> clock;
    // A non-owning view of `clock`, set only by createHeadless; advanceClock sleeps it directly.
    VirtualClock* virtualClock = nullptr; // headless only
    FramePacer pacer;

    bool sdlStarted = false;
    std::unique_ptr<SdlInput> sdlInput; // window back end only
    HeadlessOptions options;
    // Set while the headless script runs, so a query made by the script does not start the script
    // again.
    bool runningScript = false;
    // Set by the SDL pump or by scriptWindowClose. Nothing shown here clears it.
    bool closeRequested = false;

    std::unique_ptr<Window> window;
    std::unique_ptr<SdlCanvas> offscreen;
    std::unique_ptr<RecordingCanvas> recorder;
    // Draws on the window's or the offscreen canvas only what changed.
    std::unique_ptr<RetainedCanvas> retained;
    // Null while no display is open; every drawing method tests it before drawing.
    Canvas* canvas = nullptr; // the retained canvas or the recorder
    Raster raster = Raster::Software;
    int width = 0;
    int height = 0;
    // Kept across closing and reopening so that a newly opened window gets the last requested
    // state.
    bool pointerShown = true;

    Paint paint;
    std::shared_ptr<FontData> defaultFont = makeDefaultFont();
    Font currentFont;

    // Animated pictures are stored under keys that include their cell layout, so one file cut in
    // two ways gives two entries.
    std::map<std::string, std::shared_ptr<const ImageData>, std::less<>> images;
    // Weak pointers, so the queue never keeps a picture alive by itself.
    std::deque<std::weak_ptr<const ImageData>> unprepared; // in loading order
    std::map<std::string, std::shared_ptr<FontData>, std::less<>> fonts;
    std::map<std::string, std::shared_ptr<SoundData>, std::less<>> sounds;

    // Both counters are reset by every successful openGraphics.
    std::uint64_t drawCalls = 0;
    std::uint64_t framesPresented = 0;
};

Media::Media() = default;

Media::~Media() {
    // Nothing to release when the factories never filled parts_.
    if (!parts_) return;
    // Everything that holds SDL objects goes before SDL itself.
    parts_->closeDisplay();
    parts_->sdlInput.reset();
    parts_->audio.reset();
    // The flag is copied out because parts_ is destroyed on the next line.
    const bool sdlStarted = parts_->sdlStarted;
    parts_.reset();
    if (sdlStarted) SDL_Quit();
}

std::unique_ptr<Media> Media::createWindowed(AssetCatalogue catalogue,
                                             std::filesystem::path workingDirectory) {
    std::unique_ptr<Media> media(new Media());
    media->parts_ = std::make_unique<Parts>(std::move(catalogue), std::move(workingDirectory));
    Parts& parts = *media->parts_;
    // A joystick must keep reporting while the window is not focused.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
        // Without video the game cannot open its display, which it reports
        // itself; input and time still work.
        SDL_Log("Cannot start video: %s", SDL_GetError());
        // The result of this reduced start is not checked. sdlStarted is set either way, so the
        // destructor still calls SDL_Quit.
        SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
    }
    parts.sdlStarted = true;
    parts.audio = Audio::createDevice();
    parts.sdlInput = std::make_unique<SdlInput>();
    parts.clock = std::make_unique<RealClock>();
    return media;
}

std::unique_ptr<Media> Media::createHeadless(AssetCatalogue catalogue,
                                             std::filesystem::path workingDirectory,
                                             HeadlessOptions options) {
    std::unique_ptr<Media> media(new Media());
    media->headless_ = true;
    media->parts_ = std::make_unique<Parts>(std::move(catalogue), std::move(workingDirectory));
    Parts& parts = *media->parts_;
    parts.audio = Audio::createHeadless();
    auto clock = std::make_unique<VirtualClock>();
    // Each advance of the virtual clock mixes the same number of milliseconds of headless audio,
    // so sound time follows virtual time.
    clock->onAdvance(
        [audio = parts.audio.get()](int milliseconds) { audio->advance(milliseconds); });
    parts.virtualClock = clock.get();
    parts.clock = std::move(clock);
    // Read before `options` is moved from on the next line.
    parts.raster = options.raster;
    parts.options = std::move(options);
    return media;
}

// ---- Display ----

bool Media::openGraphics(int width, int height, int depth, int refreshRate, int /*flags*/) {
    Parts& parts = *parts_;
    // Pacing counts from the request: the time the window takes to appear is
    // part of the first frame's wait, not added to it.
    const std::uint32_t requested = parts.clock->now();
    // The old display is closed before any checks, so every failed return leaves no canvas and a
    // size of 0 by 0.
    parts.closeDisplay();
    if (width <= 0 || height <= 0 || width > maxGraphicsSide || height > maxGraphicsSide) {
        return false;
    }
    if (!headless_) {
        // Any nonzero depth asks Window::open for full screen.
        parts.window = Window::open(windowTitle, width, height, depth != 0);
        if (!parts.window) return false;
        // Applies the pointer state that was chosen while no window was open.
        parts.window->showPointer(parts.pointerShown);
        parts.retained = std::make_unique<RetainedCanvas>(parts.window->canvas());
        parts.canvas = parts.retained.get();
    } else if (parts.raster == Raster::Software) {
        parts.offscreen = SdlCanvas::createOffscreen(width, height);
        if (!parts.offscreen) return false;
        parts.retained = std::make_unique<RetainedCanvas>(*parts.offscreen);
        parts.canvas = parts.retained.get();
    } else {
        parts.recorder = std::make_unique<RecordingCanvas>();
        parts.canvas = parts.recorder.get();
    }
    parts.width = width;
    parts.height = height;
    parts.drawCalls = 0;
    parts.framesPresented = 0;
    // The pacer counts from `requested`, the time read at the top.
    parts.pacer.start(refreshRate, requested);
    return true;
}

void Media::closeGraphics() {
    parts_->closeDisplay();
}

int Media::graphicsWidth() const {
    return parts_->width;
}

int Media::graphicsHeight() const {
    return parts_->height;
}

void Media::cls() {
    if (!parts_->canvas) return;
    parts_->canvas->clear();
    ++parts_->drawCalls;
}

void Media::flip(int sync) {
    Parts& parts = *parts_;
    // The frame is rasterised before the wait, so it is shown on time.
    if (parts.retained) parts.retained->finishFrame();
    // sync 0 presents at once; any other value waits for the pacer's next frame.
    if (sync != 0) parts.pacer.waitForNextFrame(*parts.clock);
    if (parts.canvas) parts.canvas->present();
    ++parts.framesPresented;
    if (parts.options.watch) parts.options.watch(*this);
    // The sound card opens once the first frame is on the screen: loading the
    // mixer and opening the device would otherwise delay it.
    if (parts.framesPresented == 1 && parts.window) parts.audio->prepare();
    // Runs after presenting, in time that the next frame's wait would otherwise sleep through.
    if (sync != 0 && parts.window) parts.prepareBeforeNextFrame();
    // Keeps the window responsive on screens that read no input.
    if (parts.sdlInput) parts.sdlInput->pump(parts.input, parts.closeRequested);
}

void Media::showPointer() {
    parts_->pointerShown = true;
    // The choice is stored even without a window and applied by openGraphics.
    if (parts_->window) parts_->window->showPointer(true);
}

void Media::hidePointer() {
    parts_->pointerShown = false;
    if (parts_->window) parts_->window->showPointer(false);
}

bool Media::pointerShown() const {
    return parts_->pointerShown;
}

void Media::movePointer(int x, int y) {
    // The input table is updated too, so mouseX and mouseY return the new position at once,
    // headless as well.
    parts_->input.mouseMoved(x, y);
    if (parts_->window) parts_->window->movePointer(x, y);
}

// ---- Drawing ----

void Media::drawImage(const Image& image, float x, float y, int frame) {
    Parts& parts = *parts_;
    const ImageData* data = image.data();
    if (!data || !parts.canvas || !drawable(x) || !drawable(y)) return;
    const auto source = frameRect(*data, frame);
    // A frame number outside the picture gives no rectangle, and nothing is drawn or counted.
    if (!source) return;
    parts.canvas->blit(*data, *source, x, y, parts.paint);
    ++parts.drawCalls;
}

void Media::drawText(std::string_view text, float x, float y) {
    Parts& parts = *parts_;
    if (!parts.canvas || !drawable(x) || !drawable(y)) return;
    // The count grows by the number that media::drawText returns, not by one.
    parts.drawCalls += static_cast<std::uint64_t>(
        media::drawText(*parts.canvas, parts.font(), text, x, y, parts.paint));
}

void Media::drawRect(float x, float y, float width, float height) {
    Parts& parts = *parts_;
    if (!parts.canvas || !drawable(x) || !drawable(y) || !drawable(width) || !drawable(height)) {
        return;
    }
    // A negative size extends to the left or upwards.
    if (width < 0) {
        // Worked example: x = 10 and width = -4 become x = 6 and width = 4, covering the same span
        // from 6 to 10.
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    parts.canvas->fillRect(x, y, width, height, parts.paint);
    ++parts.drawCalls;
}

void Media::drawLine(float x1, float y1, float x2, float y2) {
    Parts& parts = *parts_;
    if (!parts.canvas || !drawable(x1) || !drawable(y1) || !drawable(x2) || !drawable(y2)) return;
    parts.canvas->line(x1, y1, x2, y2, parts.paint);
    ++parts.drawCalls;
}

void Media::setColour(int red, int green, int blue) {
    parts_->paint.red = colourLevel(red);
    parts_->paint.green = colourLevel(green);
    parts_->paint.blue = colourLevel(blue);
}

void Media::setAlpha(float alpha) {
    // NaN leaves the current alpha as it was.
    if (std::isnan(alpha)) return;
    // Worked example: 0.5 scales to 127.5, which std::lround rounds to 128.
    parts_->paint.alpha =
        static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

void Media::setBlend(int mode) {
    // 1 masked and 3 alpha both blend by alpha: masked pictures carry alpha 0
    // where the mask colour was.
    switch (mode) {
    case 1:
    case 3:
        parts_->paint.blend = Blend::Alpha;
        break;
    case 2:
        parts_->paint.blend = Blend::Solid;
        break;
    case 4:
        parts_->paint.blend = Blend::Additive;
        break;
    case 5:
        parts_->paint.blend = Blend::Multiply;
        break;
    // Any other mode leaves the current blend unchanged.
    default:
        break;
    }
}

void Media::setFont(const Font& font) {
    parts_->currentFont = font;
}

int Media::textWidth(std::string_view text) {
    return media::textWidth(parts_->font(), text);
}

// ---- Resources ----

Image Media::loadImage(std::string_view name) {
    Parts& parts = *parts_;
    const std::string key = resourceKey(name);
    if (auto cached = parts.images.find(key); cached != parts.images.end()) {
        // The cached data object is shared, not decoded again.
        return Image(cached->second);
    }
    const auto resource = parts.read(name);
    if (!resource) return {};
    // Compiled-in pictures wait to be decoded until they are first drawn;
    // files may be damaged, so they are decoded (and checked) now.
    auto data =
        resource->owned ? loadImageData(resource->bytes()) : loadImageLazily(resource->embedded);
    if (!data) return {};
    // Only lazily decoded pictures are queued for prepareBeforeNextFrame.
    if (!resource->owned) parts.unprepared.push_back(data);
    // Failed loads return before this line and are never cached, so a missing name is read again
    // on each call.
    parts.images.emplace(key, data);
    return Image(std::move(data));
}

Image Media::loadAnimImage(std::string_view name, int cellWidth, int cellHeight, int firstCell,
                           int cellCount) {
    Parts& parts = *parts_;
    // Worked example: loading hero.png from a file with 32x32 cells from cell 0, eight cells,
    // gives the key "file:hero.png|32x32|0+8".
    const std::string key = resourceKey(name) + "|" + std::to_string(cellWidth) + "x" +
                            std::to_string(cellHeight) + "|" + std::to_string(firstCell) + "+" +
                            std::to_string(cellCount);
    if (auto cached = parts.images.find(key); cached != parts.images.end()) {
        return Image(cached->second);
    }
    const auto resource = parts.read(name);
    if (!resource) return {};
    const CellLayout layout{cellWidth, cellHeight, firstCell, cellCount};
    auto data = resource->owned ? loadAnimImageData(resource->bytes(), layout)
                                : loadAnimImageLazily(resource->embedded, layout);
    if (!data) return {};
    if (!resource->owned) parts.unprepared.push_back(data);
    parts.images.emplace(key, data);
    return Image(std::move(data));
}

Font Media::loadFont(std::string_view name, int pixelSize, int style) {
    Parts& parts = *parts_;
    const std::string key =
        resourceKey(name) + "|" + std::to_string(pixelSize) + "|" + std::to_string(style);
    if (auto cached = parts.fonts.find(key); cached != parts.fonts.end()) {
        return Font(cached->second);
    }
    const auto resource = parts.read(name);
    if (!resource) return {};
    // Fonts are rasterised at once, whether they are embedded or come from a file.
    auto data = rasteriseFont(resource->bytes(), pixelSize, style);
    if (!data) return {};
    parts.fonts.emplace(key, data);
    return Font(std::move(data));
}

Sound Media::loadSound(std::string_view name, int /*flags*/) {
    Parts& parts = *parts_;
    const std::string key = resourceKey(name);
    if (auto cached = parts.sounds.find(key); cached != parts.sounds.end()) {
        return Sound(cached->second);
    }
    auto resource = parts.read(name);
    if (!resource) return {};
    // A file's bytes are moved into the sound data; embedded sounds are given the catalogue's
    // view.
    auto data = resource->owned ? makeSoundData(std::move(*resource->owned))
                                : makeSoundData(resource->embedded);
    if (!data) return {};
    parts.sounds.emplace(key, data);
    return Sound(std::move(data));
}

// ---- Audio ----

Channel Media::allocChannel() {
    return parts_->audio->allocChannel();
}

Channel Media::playSound(const Sound& sound, Channel channel) {
    return parts_->audio->play(sound, channel);
}

void Media::pauseChannel(Channel channel) {
    parts_->audio->pause(channel);
}

bool Media::channelPlaying(Channel channel) const {
    return parts_->audio->playing(channel);
}

// ---- Input ----

void Media::pumpEvents() {
    Parts& parts = *parts_;
    // SDL events are taken in first, then the script runs, so what the script presses is applied
    // after the real events.
    if (parts.sdlInput) parts.sdlInput->pump(parts.input, parts.closeRequested);
    // The script may query input itself; it is not called again from inside.
    if (!parts.options.script || parts.runningScript) return;
    // This guard clears runningScript when it leaves scope, including when the script throws.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(parts.runningScript);
    parts.options.script(*this);
}

int Media::keyDown(int code) {
    // The query pumps first, so a press made by the script during this pump is already visible to
    // it.
    pumpEvents();
    return parts_->input.keyDown(code);
}

int Media::keyHeld(int code) const {
    return parts_->input.keyHeld(code);
}

int Media::getKey() {
    pumpEvents();
    return parts_->input.nextCharacter();
}

// Flushing takes in what the system has queued first, so presses made during
// a delay are discarded too. A headless script is not run here: what it
// presses is meant to be read.
void Media::flushKeys() {
    // Only SDL is pumped here; pumpEvents would also run the script.
    if (parts_->sdlInput) parts_->sdlInput->pump(parts_->input, parts_->closeRequested);
    parts_->input.flushKeys();
}

int Media::mouseHit(int button) {
    pumpEvents();
    return parts_->input.mouseHit(button);
}

int Media::mouseDown(int button) {
    pumpEvents();
    return parts_->input.mouseDown(button);
}

void Media::flushMouse() {
    // Pumps SDL only, for the same reason as flushKeys.
    if (parts_->sdlInput) parts_->sdlInput->pump(parts_->input, parts_->closeRequested);
    parts_->input.flushMouse();
}

int Media::mouseX() {
    pumpEvents();
    return parts_->input.mouseX();
}

int Media::mouseY() {
    pumpEvents();
    return parts_->input.mouseY();
}

float Media::joyX(int port) {
    pumpEvents();
    // Only port 0 is tracked; any other port reads 0.
    return port == 0 ? parts_->input.joyX() : 0.0f;
}

float Media::joyY(int port) {
    pumpEvents();
    return port == 0 ? parts_->input.joyY() : 0.0f;
}

int Media::joyDown(int button, int port) {
    pumpEvents();
    return port == 0 ? parts_->input.joyDown(button) : 0;
}

bool Media::closeRequested() const {
    return parts_->closeRequested;
}

void Media::scriptKeyDown(int code) {
    // The script methods write the input tables directly and pump nothing. On the window back end
    // their writes mix with real SDL events.
    parts_->input.keyPressed(code);
}

void Media::scriptKeyUp(int code) {
    parts_->input.keyReleased(code);
}

void Media::scriptType(int character) {
    parts_->input.typed(character);
}

void Media::scriptWindowClose() {
    parts_->closeRequested = true;
}

void Media::scriptMouseMove(int x, int y) {
    parts_->input.mouseMoved(x, y);
}

void Media::scriptMouseButton(int button, bool down) {
    parts_->input.mouseButton(button, down);
}

void Media::scriptJoystick(float x, float y) {
    parts_->input.joystickAxes(x, y);
}

void Media::scriptJoyButton(int button, bool down) {
    parts_->input.joystickButton(button, down);
}

// ---- Time and randomness ----

std::uint32_t Media::millisecs() {
    // Real milliseconds on the window back end, virtual ones when headless.
    return parts_->clock->now();
}

void Media::delay(int milliseconds) {
    parts_->clock->sleep(milliseconds);
}

Timer Media::createTimer(double rate) {
    Timer timer;
    // The timer counts from the current clock reading, so virtual time governs its ticks when
    // headless.
    startTimer(timer, rate, parts_->clock->now());
    return timer;
}

int Media::waitTimer(Timer& timer) {
    return waitForTick(timer, *parts_->clock);
}

void Media::seedRnd(std::uint32_t seed) {
    parts_->random.seed(seed);
}

int Media::rand(int low, int high) {
    return parts_->random.range(low, high);
}

Random& Media::random() {
    return parts_->random;
}

// ---- Files ----

std::unique_ptr<Stream> Media::openFile(std::string_view name, bool readable, bool writable) {
    return parts_->files.open(name, readable, writable);
}

FileType Media::fileType(std::string_view name) {
    return parts_->files.type(name);
}

bool Media::createFile(std::string_view name) {
    return parts_->files.create(name);
}

bool Media::deleteFile(std::string_view name) {
    return parts_->files.remove(name);
}

bool Media::writeFileAtomically(std::string_view name, const std::vector<std::string>& lines) {
    return parts_->files.writeAtomically(name, lines);
}

const std::filesystem::path& Media::workingDirectory() const {
    return parts_->files.root();
}

FileSystem& Media::files() {
    return parts_->files;
}

// ---- Headless inspection ----

std::uint32_t Media::pixel(int x, int y) const {
    // Returns 0 without an offscreen canvas, meaning on the window back end, with the Discard
    // raster, or before graphics are opened.
    return parts_->offscreen ? parts_->offscreen->pixel(x, y) : 0;
}

bool Media::saveFrame(const std::filesystem::path& pngPath) const {
    const SdlCanvas* offscreen = parts_->offscreen.get();
    // Fails under the same conditions in which pixel returns 0.
    if (!offscreen) return false;
    return writePngFile(pngPath, offscreen->width(), offscreen->height(),
                        offscreen->presentedFrame());
}

std::uint64_t Media::drawCalls() const {
    return parts_->drawCalls;
}

std::uint64_t Media::framesPresented() const {
    return parts_->framesPresented;
}

std::uint64_t Media::framesRasterised() const {
    // Returns 0 with the Discard raster or while no display is open, because only a RetainedCanvas
    // counts rasterised frames.
    return parts_->retained ? parts_->retained->framesRasterised() : 0;
}

void Media::advanceClock(int milliseconds) {
    // Does nothing on the window back end, where virtualClock is null.
    if (parts_->virtualClock) parts_->virtualClock->sleep(milliseconds);
}

Audio& Media::audio() {
    return *parts_->audio;
}

} // namespace media
