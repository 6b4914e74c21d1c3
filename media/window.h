// The game's window: an SDL window and the renderer chosen for the machine
// (see media/renderer_choice.h), drawing at the game's logical resolution
// into a retained frame. Resizing the window or going full screen scales the
// frame as one picture and letterboxes it.
#pragma once

#include "media/renderer_choice.h"
#include "media/sdl_canvas.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace media {

class Window {
  public:
    // A resizable window of width x height, or the desktop's full screen
    // mode; null when no window or renderer can be made.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height,
                                        bool fullScreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SdlCanvas& canvas() { return *canvas_; }
    RendererKind renderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    void showPointer(bool shown);
    // (x, y) in logical pixels.
    void movePointer(int x, int y);

  private:
    Window(SDL_Window* window, RendererKind renderer, std::unique_ptr<SdlCanvas> canvas);
    static int watchEvents(void* self, SDL_Event* event);

    SDL_Window* window_;
    RendererKind renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
};

} // namespace media
