/*
 * Holds a sound's encoded bytes and decodes them to PCM only when asked, remembering the frame
 * count so length queries can skip decoding.
 */
#include "media/audio.h"

namespace media {

SoundData::SoundData(std::span<const std::uint8_t> embedded, std::vector<std::uint8_t> owned)
    : owned_(std::move(owned)), encoded_(owned_.empty() ? embedded : owned_),
      kind_(detectSoundKind(encoded_)) {}

std::vector<std::int16_t>& SoundData::pcm() {
    if (!decoded_) {
        pcm_ = decodeSound(encoded_);
        decoded_ = true;
        frames_ = pcm_.size() / mixChannels;
    }
    return pcm_;
}

void SoundData::releasePcm() {
    std::vector<std::int16_t>().swap(pcm_);
    decoded_ = false;
}

std::uint64_t SoundData::frames() {
    if (!frames_) frames_ = probeSoundFrames(encoded_);
    // When the header probe yields no count, decoding sets frames_, so the dereference below
    // always has a value.
    if (!frames_) pcm();
    return *frames_;
}

bool SoundData::streamed() {
    if (kind_ != SoundKind::OggVorbis) return false;
    if (!frames_) frames_ = probeSoundFrames(encoded_);
    return frames_ && *frames_ > streamedAfterFrames;
}

std::shared_ptr<SoundData> makeSoundData(std::span<const std::uint8_t> embedded) {
    return std::make_shared<SoundData>(embedded, std::vector<std::uint8_t>{});
}

std::shared_ptr<SoundData> makeSoundData(std::vector<std::uint8_t> bytes) {
    return std::make_shared<SoundData>(std::span<const std::uint8_t>{}, std::move(bytes));
}

Audio::~Audio() = default;

} // namespace media
