// The game's window: an SDL window with an accelerated renderer (software
// when none is available) drawing at the game's logical resolution. Resizing
// the window or going full screen scales the picture and letterboxes it.
#pragma once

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
    void showPointer(bool shown);
    // (x, y) in logical pixels.
    void movePointer(int x, int y);

  private:
    Window(SDL_Window* window, std::unique_ptr<SdlCanvas> canvas);

    SDL_Window* window_;
    std::unique_ptr<SdlCanvas> canvas_;
};

} // namespace media
