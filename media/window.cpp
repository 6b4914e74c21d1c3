#include "media/window.h"

#include <cstdlib>

namespace media {

namespace {

constexpr unsigned glRendererName = 0x1F01; // GL_RENDERER

// The name of the OpenGL that a window made with SDL_WINDOW_OPENGL gets;
// empty when no context can be made.
std::string openGlRendererOf(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return {};
    using GetString = const unsigned char* (*)(unsigned);
    std::string name;
    if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
        if (const unsigned char* text = getString(glRendererName))
            name = reinterpret_cast<const char*>(text);
    }
    SDL_GL_DeleteContext(context);
    return name;
}

// The renderer to try before looking at OpenGL, when that settles it.
std::optional<RendererKind> choiceWithoutOpenGl() {
    if (auto forced = rendererFromSetting(std::getenv(rendererVariable))) return forced;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || offscreenVideoDriver(driver)) return RendererKind::Software;
    if (!graphicsDevicePresent()) return RendererKind::Software;
    return std::nullopt;
}

SDL_Renderer* makeRenderer(SDL_Window* window, RendererKind& kind) {
    // Presents never wait for the vertical blank: the frame pacer sets the rate.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (kind == RendererKind::Accelerated) {
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return accelerated;
        kind = RendererKind::Software;
    }
    // The window's pixels go to the screen as they are, not through a
    // second, accelerated renderer SDL would otherwise put behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height,
                                     bool fullScreen) {
    if (width <= 0 || height <= 0) return nullptr;
    const std::optional<RendererKind> settled = choiceWithoutOpenGl();
    // A window that may use OpenGL is made for it from the start: SDL would
    // otherwise destroy and make it again. It stays hidden until chosen.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (settled != RendererKind::Software) flags |= SDL_WINDOW_OPENGL;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    std::optional<RendererKind> chosen = settled;
    if (!window && (flags & SDL_WINDOW_OPENGL)) {
        // No OpenGL at all (a driver without it): SDL's software renderer.
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags & ~SDL_WINDOW_OPENGL);
        chosen = RendererKind::Software;
    }
    if (!window) return nullptr;
    RendererKind kind =
        chosen.value_or(drawsInSoftware(openGlRendererOf(window)) ? RendererKind::Software
                                                                  : RendererKind::Accelerated);
    SDL_Renderer* renderer = makeRenderer(window, kind);
    auto canvas = renderer ? SdlCanvas::createForWindow(renderer, width, height) : nullptr;
    if (!canvas) {
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_ShowWindow(window);
    return std::unique_ptr<Window>(new Window(window, kind, std::move(canvas)));
}

Window::Window(SDL_Window* window, RendererKind renderer, std::unique_ptr<SdlCanvas> canvas)
    : window_(window), renderer_(renderer), canvas_(std::move(canvas)) {
    SDL_AddEventWatch(&Window::watchEvents, this);
    canvas_->requestRefresh();
}

Window::~Window() {
    SDL_DelEventWatch(&Window::watchEvents, this);
    canvas_.reset(); // the renderer goes before its window
    SDL_DestroyWindow(window_);
}

// The picture must be shown again when the window was uncovered or resized;
// drawn again when the renderer lost its textures.
int Window::watchEvents(void* self, SDL_Event* event) {
    auto& window = *static_cast<Window*>(self);
    switch (event->type) {
    case SDL_WINDOWEVENT:
        if (event->window.windowID == SDL_GetWindowID(window.window_)) {
            window.canvas_->requestRefresh();
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        window.canvas_->markContentLost();
        window.canvas_->requestRefresh();
        break;
    default:
        break;
    }
    return 0;
}

void Window::showPointer(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Window::movePointer(int x, int y) {
    int windowX = 0, windowY = 0;
    SDL_RenderLogicalToWindow(canvas_->renderer(), static_cast<float>(x), static_cast<float>(y),
                              &windowX, &windowY);
    SDL_WarpMouseInWindow(window_, windowX, windowY);
}

} // namespace media
