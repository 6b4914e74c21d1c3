// Sound data and the audio back ends: SDL2_mixer on the real device, a
// software mixer on the virtual clock for headless runs.
#pragma once

#include "media/resources.h"
#include "media/sound_decoder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace media {

// Encoded bytes of a sound, decoded to mixer-format PCM on first play. The
// PCM may be released again to save memory; it is decoded anew when needed.
struct SoundData : std::enable_shared_from_this<SoundData> {
    SoundData(std::span<const std::uint8_t> embedded, std::vector<std::uint8_t> owned);

    std::span<const std::uint8_t> encoded() const { return encoded_; }
    SoundKind kind() const { return kind_; }

    // Interleaved stereo samples; empty when the bytes cannot be decoded.
    std::vector<std::int16_t>& pcm();
    bool decoded() const { return decoded_; }
    std::size_t decodedBytes() const { return pcm_.size() * sizeof(std::int16_t); }
    void releasePcm();
    // Length in mixer frames, without decoding where the headers tell it.
    std::uint64_t frames();
    // Long sounds (music) are decoded as they play rather than all at once
    // when they start.
    bool streamed();

  private:
    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> encoded_;
    SoundKind kind_;
    std::vector<std::int16_t> pcm_;
    bool decoded_ = false;
    std::optional<std::uint64_t> frames_;
};

// Sounds longer than this are streamed by the sound card's back end.
inline constexpr std::uint64_t streamedAfterFrames = std::uint64_t{mixRate} * 10;

// A sound over bytes compiled into the program (not copied).
std::shared_ptr<SoundData> makeSoundData(std::span<const std::uint8_t> embedded);
// A sound that owns its bytes.
std::shared_ptr<SoundData> makeSoundData(std::vector<std::uint8_t> bytes);

class Audio {
  public:
    virtual ~Audio();
    virtual Channel allocChannel() = 0;
    // Plays `sound` from its beginning on `channel`, replacing what it
    // played, or on a fresh anonymous voice when `channel` is Null. Returns
    // the channel used. A Null or undecodable sound plays nothing.
    virtual Channel play(const Sound& sound, Channel channel) = 0;
    virtual void pause(Channel channel) = 0;
    virtual bool playing(Channel channel) const = 0; // sounding and not paused
    virtual void advance(int /*milliseconds*/) {}    // headless: mix this much audio
    // Opens the sound card now rather than when the first sound plays.
    virtual void prepare() {}

    // The sound card through SDL2_mixer; without one, a silent Audio that
    // still keeps every channel's state. The card opens at the first sound
    // or prepare(), so creating it costs nothing at start-up.
    static std::unique_ptr<Audio> createDevice();
    // A software mixer driven by advance() (see media/audio_mixer.h).
    static std::unique_ptr<Audio> createHeadless();
};

} // namespace media
