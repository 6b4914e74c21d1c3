#include "media/window.h"

namespace media {

namespace {

// Presents never wait for the vertical blank: the frame pacer sets the rate.
SDL_Renderer* makeRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        return accelerated;
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height,
                                     bool fullScreen) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) return nullptr;
    SDL_Renderer* renderer = makeRenderer(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, width, height);
    return std::unique_ptr<Window>(new Window(window, std::make_unique<SdlCanvas>(renderer)));
}

Window::Window(SDL_Window* window, std::unique_ptr<SdlCanvas> canvas)
    : window_(window), canvas_(std::move(canvas)) {}

Window::~Window() {
    canvas_.reset(); // the renderer goes before its window
    SDL_DestroyWindow(window_);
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
