// Handles to loaded pictures, fonts and sounds. Each is a cheap, copyable
// reference to shared decoded data; a default-constructed handle is Null and
// every operation on it does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace media {

// Tells one picture's pixels from another's, so that drawing can be compared
// between frames without looking at pixels: every picture gets a number of its
// own, a copy included, and numbers are never reused.
class PictureSerial {
  public:
    PictureSerial() : value_(next()) {}
    PictureSerial(const PictureSerial&) : value_(next()) {}
    PictureSerial& operator=(const PictureSerial&) {
        value_ = next();
        return *this;
    }
    std::uint64_t value() const { return value_; }

  private:
    static std::uint64_t next();
    std::uint64_t value_;
};

// Decoded picture: straight (non-premultiplied) RGBA pixels, cut into frames
// of equal size laid out left to right.
struct ImageData {
    int width = 0;
    int height = 0;
    // width * height * 4. A picture made from compiled-in PNG bytes decodes
    // them here on first use and may give them back once a texture holds
    // them (media/image_loader.h), hence mutable.
    mutable std::vector<std::uint8_t> rgba;
    std::span<const std::uint8_t> png; // the compiled-in bytes, or empty
    int frameWidth = 0;
    int frameHeight = 0;
    int firstFrame = 0; // cell index of frame 0 within the strip
    int frameCount = 1;
    PictureSerial serial;
    // Back-end texture made from `rgba` on first draw; owned by the canvas
    // that made it.
    mutable std::shared_ptr<void> texture;
    mutable const void* textureOwner = nullptr;
};

class Image {
  public:
    Image() = default;
    explicit Image(std::shared_ptr<const ImageData> data) : data_(std::move(data)) {}
    explicit operator bool() const { return data_ != nullptr; }
    int width() const { return data_ ? data_->frameWidth : 0; }
    int height() const { return data_ ? data_->frameHeight : 0; }
    int frames() const { return data_ ? data_->frameCount : 0; }
    const ImageData* data() const { return data_.get(); }

  private:
    std::shared_ptr<const ImageData> data_;
};

struct FontData; // glyph atlas of one face at one pixel size (media/font.h)

class Font {
  public:
    Font() = default;
    explicit Font(std::shared_ptr<FontData> data) : data_(std::move(data)) {}
    explicit operator bool() const { return data_ != nullptr; }
    FontData* data() const { return data_.get(); }

  private:
    std::shared_ptr<FontData> data_;
};

struct SoundData; // encoded bytes, decoded to PCM on first play (media/audio.h)

class Sound {
  public:
    Sound() = default;
    explicit Sound(std::shared_ptr<SoundData> data) : data_(std::move(data)) {}
    explicit operator bool() const { return data_ != nullptr; }
    SoundData* data() const { return data_.get(); }

  private:
    std::shared_ptr<SoundData> data_;
};

// A playback voice. Null (id -1) asks for a fresh anonymous voice.
struct Channel {
    int id = -1;
    explicit operator bool() const { return id >= 0; }
    friend bool operator==(Channel, Channel) = default;
};

// Ticks `rate` times a second from its creation.
struct Timer {
    double rate = 60.0;
    std::uint32_t startMs = 0;
    std::uint64_t ticksSeen = 0;
};

} // namespace media
