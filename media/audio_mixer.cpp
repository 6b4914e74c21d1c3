/*
 * Each voice records which sound began at which clock frame and for how many frames, so playing
 * and pausing are arithmetic on now(). advance() moves the clock and, with mixing on, sums every
 * decoded unpaused voice over the new frames into 32-bit totals. It clamps those totals to 16 bits
 * and appends them to a bounded history that rms() reads. play() reports each start to the PCM
 * budget.
 */
#include "media/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace media {

Channel HeadlessAudio::allocChannel() {
    Voice voice;
    voice.reserved = true;
    voices_.push_back(std::move(voice));
    // A channel id is the voice's index, so reserved channels are numbered 0, 1, 2 in call order;
    // anonymous voices appended later take higher ids.
    return Channel{static_cast<int>(voices_.size()) - 1};
}

HeadlessAudio::Voice* HeadlessAudio::find(Channel channel) {
    return channel && static_cast<std::size_t>(channel.id) < voices_.size() ? &voices_[channel.id]
                                                                            : nullptr;
}

const HeadlessAudio::Voice* HeadlessAudio::find(Channel channel) const {
    return const_cast<HeadlessAudio*>(this)->find(channel);
}

bool HeadlessAudio::sounding(const Voice& voice) const {
    // With a length of 0, which is what an undecodable sound gets, the voice never sounds.
    return voice.sound && !voice.pausedAt && now() - voice.start < voice.length;
}

Channel HeadlessAudio::play(const Sound& sound, Channel channel) {
    if (!sound) return channel;
    if (!channel) {
        // Reuse an anonymous voice that has finished, else open a new one.
        const auto idle = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& voice) {
            return !voice.reserved && !voice.pausedAt && !sounding(voice);
        });
        // When no voice is idle, idle is end(), and its distance equals the old size: that is the
        // index of the voice emplaced on the next line.
        channel.id = static_cast<int>(std::distance(voices_.begin(), idle));
        if (idle == voices_.end()) voices_.emplace_back();
    }
    Voice* voice = find(channel);
    if (!voice) return channel;

    SoundData& data = *sound.data();
    voice->sound = data.shared_from_this();
    // Without mixing, frames() probes headers and avoids decoding where it can; with mixing, pcm()
    // decodes the whole sound now.
    voice->length = mixing_ ? data.pcm().size() / mixChannels : data.frames();
    voice->start = now();
    voice->pausedAt.reset();
    // The release callback does nothing here; mixInto skips any voice whose sound is no longer
    // decoded.
    budget_.played(
        data,
        [&](const SoundData& candidate) {
            return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& other) {
                return other.sound.get() == &candidate && sounding(other);
            });
        },
        [](SoundData&) {});
    return channel;
}

void HeadlessAudio::pause(Channel channel) {
    if (Voice* voice = find(channel); voice && !voice->pausedAt)
        voice->pausedAt = now() - voice->start;
}

bool HeadlessAudio::playing(Channel channel) const {
    const Voice* voice = find(channel);
    return voice && sounding(*voice);
}

void HeadlessAudio::mixInto(std::vector<std::int32_t>& sum, std::uint64_t from) const {
    const std::uint64_t frames = sum.size() / mixChannels;
    for (const Voice& voice : voices_) {
        if (!voice.sound || voice.pausedAt || !voice.sound->decoded()) continue;
        const std::vector<std::int16_t>& pcm = voice.sound->pcm();
        const std::uint64_t length =
            std::min<std::uint64_t>(voice.length, pcm.size() / mixChannels);
        // Frames of this voice that fall in [from, from + frames).
        const std::uint64_t begin = std::max(from, voice.start);
        // E.g. from=1000, frames=480, start=1200, length=100: frames 1200 to 1299 are added at
        // targets 200 to 299.
        const std::uint64_t end = std::min(from + frames, voice.start + length);
        for (std::uint64_t frame = begin; frame < end; ++frame) {
            const std::size_t source = (frame - voice.start) * mixChannels;
            const std::size_t target = (frame - from) * mixChannels;
            sum[target] += pcm[source];
            sum[target + 1] += pcm[source + 1];
        }
    }
}

void HeadlessAudio::advance(int milliseconds) {
    if (milliseconds <= 0) return;
    millisecondsAdvanced_ += static_cast<std::uint64_t>(milliseconds);
    // Derive frames from the total time so many short steps add up exactly.
    const std::uint64_t target = millisecondsAdvanced_ * mixRate / 1000;
    const std::uint64_t from = framesAdvanced_;
    framesAdvanced_ = target;
    // The clock still moves with mixing off, so voices still finish on time.
    if (!mixing_) return;

    std::vector<std::int32_t> sum((target - from) * mixChannels, 0);
    mixInto(sum, from);
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    // Mixing a long stretch at once keeps only its tail.
    const std::size_t kept = std::size_t{keptMilliseconds} * mixRate / 1000 * mixChannels;
    const std::size_t first = sum.size() > kept ? sum.size() - kept : 0;
    for (std::size_t i = first; i < sum.size(); ++i)
        mixed_.push_back(static_cast<std::int16_t>(std::clamp(sum[i], low, high)));
    // Trimming waits until twice the kept length has built up, so erases are rare; each one leaves
    // exactly keptMilliseconds.
    if (mixed_.size() > 2 * kept) mixed_.erase(mixed_.begin(), mixed_.end() - kept);
}

double HeadlessAudio::rms(int milliseconds) const {
    const std::size_t wanted =
        static_cast<std::size_t>(std::max(milliseconds, 0)) * mixRate / 1000 * mixChannels;
    const std::size_t count = std::min(wanted, mixed_.size());
    if (count == 0) return 0.0;
    double sumOfSquares = 0.0;
    for (auto it = mixed_.end() - static_cast<std::ptrdiff_t>(count); it != mixed_.end(); ++it)
        sumOfSquares += static_cast<double>(*it) * *it;
    return std::sqrt(sumOfSquares / static_cast<double>(count));
}

std::unique_ptr<Audio> Audio::createHeadless() {
    return std::make_unique<HeadlessAudio>();
}

} // namespace media
