// The canvas over an SDL renderer. A window canvas draws into a texture of
// the game's logical size that is kept from frame to frame; presenting shows
// that texture scaled to the window as one picture, letterboxed, so a present
// with nothing drawn shows the same frame again and a scaled picture has no
// seams between tiles. An offscreen canvas draws with SDL's software renderer
// into an RGBA surface whose presented frames can be read back pixel by pixel.
#pragma once

#include "media/canvas.h"
#include "media/draw_list.h"

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace media {

class SdlCanvas : public Canvas {
  public:
    // A canvas for `renderer`'s window at the logical size; takes ownership
    // of the renderer. Null when no frame texture can be made.
    static std::unique_ptr<SdlCanvas> createForWindow(SDL_Renderer* renderer, int width,
                                                      int height);
    // An offscreen canvas of width x height pixels drawn by SDL's software
    // renderer; null when the sizes are unusable.
    static std::unique_ptr<SdlCanvas> createOffscreen(int width, int height);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Drawing goes between these two; with an area, only its pixels change.
    void beginDrawing(const std::optional<PixelArea>& clip);
    void endDrawing();

    void clear() override;
    void blit(const ImageData& image, const SourceRect& source, float x, float y,
              const Paint& paint) override;
    void fillRect(float x, float y, float width, float height, const Paint& paint) override;
    void line(float x1, float y1, float x2, float y2, const Paint& paint) override;
    // Shows the frame: scaled into the window, or kept for reading back.
    void present() override;

    // Makes the picture's texture now, so its first draw costs no more than
    // any other.
    void prepare(const ImageData& image) { textureFor(image); }

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The window asks for the frame to be shown again (it was uncovered or
    // resized), or tells that the renderer lost its textures. Safe from an
    // event watch.
    void requestRefresh() { refreshRequested_ = true; }
    bool takeRefreshRequest() { return refreshRequested_.exchange(false); }
    void markContentLost() { contentLost_ = true; }
    bool takeContentLost() { return contentLost_.exchange(false); }

    // The retained frame at the logical size, RGBA bytes row by row.
    std::vector<std::uint8_t> readFrame();
    // A window canvas: what the window shows, RGBA, with its size.
    std::vector<std::uint8_t> readWindow(int& width, int& height);

    // Offscreen only: the last presented frame, RGBA bytes row by row
    // (empty for a window canvas).
    const std::vector<std::uint8_t>& presentedFrame() const { return presented_; }
    std::uint32_t pixel(int x, int y) const; // 0xRRGGBBAA, 0 outside the frame

  private:
    SdlCanvas(SDL_Renderer* renderer, int width, int height);
    SDL_Texture* textureFor(const ImageData& image);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;   // window: the retained frame, owned
    SDL_Surface* surface_ = nullptr; // offscreen target, owned
    int width_ = 0;
    int height_ = 0;
    bool clipped_ = false;
    std::vector<std::uint8_t> presented_;
    std::atomic<bool> refreshRequested_{false};
    std::atomic<bool> contentLost_{false};
    // Textures made by this canvas remember it through this token; once it
    // is gone they know the renderer (which destroyed them) is gone too.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

} // namespace media
