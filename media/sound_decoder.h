// Decoding of encoded sounds (Ogg Vorbis, WAV) into the mixer's format.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace media {

// Every sound is mixed as interleaved stereo, signed 16-bit, 44100 Hz.
inline constexpr int mixRate = 44100;
inline constexpr int mixChannels = 2;

enum class SoundKind { Unknown, OggVorbis, Wav };

SoundKind detectSoundKind(std::span<const std::uint8_t> bytes);

// The sound as mixer-format samples; empty when it cannot be decoded. Sounds
// longer than `maxDecodedSeconds` are refused so a damaged file cannot
// exhaust memory.
inline constexpr int maxDecodedSeconds = 15 * 60;
std::vector<std::int16_t> decodeSound(std::span<const std::uint8_t> bytes);

// The length in mixer frames, read from the headers where that is cheap
// (Ogg Vorbis) so a sound's duration is known without decoding it.
std::optional<std::uint64_t> probeSoundFrames(std::span<const std::uint8_t> bytes);

// An Ogg Vorbis sound decoded a piece at a time into the mixer's format, so
// that a long track starts at once and never sits in memory whole. Used from
// one thread at a time.
class SoundStream {
  public:
    // Null when the bytes are not a playable Ogg Vorbis stream. The bytes
    // must outlive the stream.
    static std::unique_ptr<SoundStream> open(std::span<const std::uint8_t> bytes);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Fills up to `frames` interleaved stereo frames; fewer only at the end.
    std::size_t read(std::int16_t* out, std::size_t frames);
    bool finished() const { return finished_; }

  private:
    struct Decoder;
    explicit SoundStream(std::unique_ptr<Decoder> decoder);
    std::unique_ptr<Decoder> decoder_;
    bool finished_ = false;
};

} // namespace media
