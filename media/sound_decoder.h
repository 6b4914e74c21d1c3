// Decoding of encoded sounds (Ogg Vorbis, WAV) into the mixer's format.
#pragma once

#include <cstdint>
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

} // namespace media
