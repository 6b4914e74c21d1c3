/*
 * Carries out the Canvas calls with an SDL renderer onto one of two targets. A window canvas draws
 * into an ARGB target texture, which present copies letterboxed to the window. An offscreen canvas
 * draws with SDL's software renderer into an RGBA surface and copies each presented frame aside
 * for pixel queries. Pictures become textures on their first blit and are cached on the ImageData,
 * tagged with this canvas's life token so no other or destroyed canvas reuses them.
 */
#include "media/sdl_canvas.h"

#include "media/image_loader.h"

#include <algorithm>
#include <cstring>

namespace media {

namespace {

// A texture made from an image's pixels, cached on the image.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    // Expires once the making canvas resets its life token, which its destructor does before
    // destroying the renderer.
    std::weak_ptr<int> owner;

    CachedTexture(SDL_Texture* made, std::weak_ptr<int> canvas)
        : texture(made), owner(std::move(canvas)) {}
    ~CachedTexture() {
        // A destroyed renderer has already destroyed its textures.
        if (!owner.expired()) SDL_DestroyTexture(texture);
    }
    // A copy would destroy the same texture twice.
    CachedTexture(const CachedTexture&) = delete;
    CachedTexture& operator=(const CachedTexture&) = delete;
};

// The window's own pixel format, so showing the frame 1:1 is a plain copy.
constexpr Uint32 frameFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendMode sdlBlend(Blend blend) {
    switch (blend) {
    case Blend::Solid:
        return SDL_BLENDMODE_NONE;
    case Blend::Alpha:
        return SDL_BLENDMODE_BLEND;
    case Blend::Additive:
        return SDL_BLENDMODE_ADD;
    case Blend::Multiply:
        return SDL_BLENDMODE_MOD;
    }
    // Reached only for a value outside the four listed; it falls back to alpha blending.
    return SDL_BLENDMODE_BLEND;
}

// Fills and lines take colour and blending from renderer state, so every call sets both.
void setDrawPaint(SDL_Renderer* renderer, const Paint& paint) {
    SDL_SetRenderDrawColor(renderer, paint.red, paint.green, paint.blue, paint.alpha);
    SDL_SetRenderDrawBlendMode(renderer, sdlBlend(paint.blend));
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {}

std::unique_ptr<SdlCanvas> SdlCanvas::createForWindow(SDL_Renderer* renderer, int width,
                                                      int height) {
    std::unique_ptr<SdlCanvas> canvas(new SdlCanvas(renderer, width, height));
    if (width <= 0 || height <= 0) return nullptr;
    // Target access lets the renderer draw into the texture; the window sees it only when present
    // copies it.
    canvas->frame_ =
        SDL_CreateTexture(renderer, frameFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!canvas->frame_) return nullptr;
    SDL_SetTextureBlendMode(canvas->frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas->frame_, SDL_ScaleModeLinear);
    // Logical size: the frame is shown letterboxed, and SDL reports the
    // pointer in the game's pixels.
    SDL_RenderSetLogicalSize(renderer, width, height);
    // Starts the frame black, so a present before any drawing shows black.
    SDL_SetRenderTarget(renderer, canvas->frame_);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The window is the target again; the frame is the target only between beginDrawing and
    // endDrawing, and during readFrame.
    SDL_SetRenderTarget(renderer, nullptr);
    return canvas;
}

std::unique_ptr<SdlCanvas> SdlCanvas::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // The software renderer draws straight into the surface's pixels.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlCanvas> canvas(new SdlCanvas(renderer, width, height));
    canvas->surface_ = surface;
    // Starts all zero, so pixel gives 0 until the first present.
    canvas->presented_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return canvas;
}

SdlCanvas::~SdlCanvas() {
    // Reset first, so a cached texture destroyed later sees an expired owner and does not touch
    // the freed renderer.
    lifeToken_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* SdlCanvas::textureFor(const ImageData& image) {
    // The raw-pointer test is cheap. The lock comparison also rejects a texture from a dead canvas
    // whose token happened to land at the same address.
    if (image.texture && image.textureOwner == lifeToken_.get()) {
        auto* cached = static_cast<CachedTexture*>(image.texture.get());
        if (cached->owner.lock() == lifeToken_) return cached->texture;
    }
    const std::vector<std::uint8_t>& pixels = pixelsOf(image);
    // A picture with no size, or whose byte count disagrees with its size, is not drawn; for
    // example, 8 by 2 needs 64 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return nullptr;
    }
    // Pictures in the frame's own format blend on the software renderer's
    // fast paths; a window's frame is ARGB, an offscreen one RGBA.
    const Uint32 format = frame_ ? frameFormat : Uint32{SDL_PIXELFORMAT_RGBA32};
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    // RGBA pixels go in as they are; for the ARGB frame they are converted into a temporary buffer
    // first, with the same 4-byte pitch.
    if (format == Uint32{SDL_PIXELFORMAT_RGBA32}) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), image.width * 4);
    } else {
        std::vector<std::uint8_t> converted(pixels.size());
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                          image.width * 4, format, converted.data(), image.width * 4);
        SDL_UpdateTexture(texture, nullptr, converted.data(), image.width * 4);
    }
    // The image now holds the cache entry, whose destructor frees the texture only while this
    // canvas lives.
    image.texture = std::make_shared<CachedTexture>(texture, lifeToken_);
    image.textureOwner = lifeToken_.get();
    // In a window the texture is the only copy needed: the pixels can be
    // decoded again should another renderer want them. Offscreen pictures
    // keep theirs for tests to read.
    if (frame_) releasePixels(image);
    return texture;
}

void SdlCanvas::beginDrawing(const std::optional<PixelArea>& clip) {
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    // Remembered so that clear and endDrawing know whether a clip is in force.
    clipped_ = clip.has_value();
    if (clip) {
        // The area is cut to the frame first, and negative widths or heights become 0; for
        // example, left 10 and right 4 give width 0.
        const PixelArea area = clip->clippedTo(width_, height_);
        const SDL_Rect rect{area.left, area.top, std::max(area.right - area.left, 0),
                            std::max(area.bottom - area.top, 0)};
        SDL_RenderSetClipRect(renderer_, &rect);
    }
}

void SdlCanvas::endDrawing() {
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlCanvas::clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Unclipped, SDL_RenderClear blackens the whole target.
    if (!clipped_) {
        SDL_RenderClear(renderer_);
        return;
    }
    // Clearing ignores the clip rectangle; a solid fill keeps to it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_RenderFillRect(renderer_, &whole);
}

void SdlCanvas::blit(const ImageData& image, const SourceRect& source, float x, float y,
                     const Paint& paint) {
    SDL_Texture* texture = textureFor(image);
    if (!texture) return;
    // Colour, alpha and blend mods are stored on the texture, so each blit sets them again;
    // otherwise a picture drawn with several paints would keep the last one.
    SDL_SetTextureColorMod(texture, paint.red, paint.green, paint.blue);
    SDL_SetTextureAlphaMod(texture, paint.alpha);
    SDL_SetTextureBlendMode(texture, sdlBlend(paint.blend));
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    // The destination keeps the source size, so blits never scale; float coordinates allow
    // placement between pixels.
    const SDL_FRect to{x, y, static_cast<float>(source.width), static_cast<float>(source.height)};
    SDL_RenderCopyF(renderer_, texture, &from, &to);
}

void SdlCanvas::fillRect(float x, float y, float width, float height, const Paint& paint) {
    setDrawPaint(renderer_, paint);
    const SDL_FRect rect{x, y, width, height};
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlCanvas::line(float x1, float y1, float x2, float y2, const Paint& paint) {
    // SDL 2.26 draws both end points with every renderer.
    setDrawPaint(renderer_, paint);
    SDL_RenderDrawLineF(renderer_, x1, y1, x2, y2);
}

void SdlCanvas::present() {
    if (frame_) {
        // Switches to the window before clearing, since clearing the frame would erase the
        // finished picture.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_); // the bars beside a letterboxed frame
        // With a logical size set, SDL scales the copy into the letterboxed area and leaves the
        // bars black.
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderPresent(renderer_);
    if (!surface_) return;
    // Keep the finished frame: drawing of the next one goes on in the surface.
    const auto* source = static_cast<const std::uint8_t*>(surface_->pixels);
    // Copied row by row because the surface's pitch can be wider than width * 4.
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    for (int row = 0; row < height_; ++row) {
        std::memcpy(presented_.data() + row * rowBytes, source + row * surface_->pitch, rowBytes);
    }
}

std::vector<std::uint8_t> SdlCanvas::readFrame() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    // Reads the frame texture rather than the window, so the result is the game's own width by
    // height, with no bars or scaling.
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4);
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    return rgba;
}

std::vector<std::uint8_t> SdlCanvas::readWindow(int& width, int& height) {
    width = height = 0;
    // Only a window canvas has an output with bars. Offscreen, or when the size query fails, the
    // result is empty and both sizes are 0.
    if (!frame_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {};
    // The whole output, bars included: without the logical size for a moment.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    // The viewport goes back to the whole output as well, so the read is not offset.
    SDL_RenderSetViewport(renderer_, nullptr);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    // Restores the letterboxed logical size that createForWindow set, on which pointer coordinates
    // depend.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    return rgba;
}

std::uint32_t SdlCanvas::pixel(int x, int y) const {
    // Outside the frame, or on a window canvas, where presented_ stays empty, the result is 0.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || presented_.empty()) return 0;
    const std::uint8_t* p = presented_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    // Packs the bytes red, green, blue and alpha from high to low; for example, 255, 128, 0, 255
    // gives 0xFF8000FF.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

} // namespace media
