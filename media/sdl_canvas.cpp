#include "media/sdl_canvas.h"

#include <cstring>

namespace media {

namespace {

// A texture made from an image's pixels, cached on the image.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> owner;

    CachedTexture(SDL_Texture* made, std::weak_ptr<int> canvas)
        : texture(made), owner(std::move(canvas)) {}
    ~CachedTexture() {
        // A destroyed renderer has already destroyed its textures.
        if (!owner.expired()) SDL_DestroyTexture(texture);
    }
    CachedTexture(const CachedTexture&) = delete;
    CachedTexture& operator=(const CachedTexture&) = delete;
};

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
    return SDL_BLENDMODE_BLEND;
}

void setDrawPaint(SDL_Renderer* renderer, const Paint& paint) {
    SDL_SetRenderDrawColor(renderer, paint.red, paint.green, paint.blue, paint.alpha);
    SDL_SetRenderDrawBlendMode(renderer, sdlBlend(paint.blend));
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

std::unique_ptr<SdlCanvas> SdlCanvas::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto canvas = std::make_unique<SdlCanvas>(renderer);
    canvas->surface_ = surface;
    canvas->frameWidth_ = width;
    canvas->frameHeight_ = height;
    canvas->presented_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return canvas;
}

SdlCanvas::~SdlCanvas() {
    lifeToken_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* SdlCanvas::textureFor(const ImageData& image) {
    if (image.texture && image.textureOwner == lifeToken_.get()) {
        auto* cached = static_cast<CachedTexture*>(image.texture.get());
        if (cached->owner.lock() == lifeToken_) return cached->texture;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    image.texture = std::make_shared<CachedTexture>(texture, lifeToken_);
    image.textureOwner = lifeToken_.get();
    return texture;
}

void SdlCanvas::clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::blit(const ImageData& image, const SourceRect& source, float x, float y,
                     const Paint& paint) {
    SDL_Texture* texture = textureFor(image);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, paint.red, paint.green, paint.blue);
    SDL_SetTextureAlphaMod(texture, paint.alpha);
    SDL_SetTextureBlendMode(texture, sdlBlend(paint.blend));
    const SDL_Rect from{source.x, source.y, source.width, source.height};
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
    SDL_RenderPresent(renderer_);
    if (!surface_) return;
    // Keep the finished frame: drawing of the next one goes on in the surface.
    const auto* source = static_cast<const std::uint8_t*>(surface_->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(frameWidth_) * 4;
    for (int row = 0; row < frameHeight_; ++row) {
        std::memcpy(presented_.data() + row * rowBytes, source + row * surface_->pitch, rowBytes);
    }
}

std::uint32_t SdlCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= frameWidth_ || y >= frameHeight_) return 0;
    const std::uint8_t* p = presented_.data() + (static_cast<std::size_t>(y) * frameWidth_ + x) * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

} // namespace media
