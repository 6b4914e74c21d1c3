// The canvas over an SDL renderer: the window's accelerated (or software)
// renderer, or SDL's software renderer drawing into an offscreen RGBA surface
// whose presented frames can be read back pixel by pixel.
#pragma once

#include "media/canvas.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace media {

class SdlCanvas : public Canvas {
  public:
    // Takes ownership of `renderer`.
    explicit SdlCanvas(SDL_Renderer* renderer);
    // An offscreen canvas of width x height pixels drawn by SDL's software
    // renderer; null when the sizes are unusable.
    static std::unique_ptr<SdlCanvas> createOffscreen(int width, int height);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void clear() override;
    void blit(const ImageData& image, const SourceRect& source, float x, float y,
              const Paint& paint) override;
    void fillRect(float x, float y, float width, float height, const Paint& paint) override;
    void line(float x1, float y1, float x2, float y2, const Paint& paint) override;
    void present() override;

    SDL_Renderer* renderer() const { return renderer_; }

    // Offscreen only: the last presented frame, RGBA bytes row by row
    // (empty for a window canvas).
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    const std::vector<std::uint8_t>& presentedFrame() const { return presented_; }
    std::uint32_t pixel(int x, int y) const; // 0xRRGGBBAA, 0 outside the frame

  private:
    SDL_Texture* textureFor(const ImageData& image);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen target, owned
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    std::vector<std::uint8_t> presented_;
    // Textures made by this canvas remember it through this token; once it
    // is gone they know the renderer (which destroyed them) is gone too.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

} // namespace media
