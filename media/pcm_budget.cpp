/*
 * Implements PcmBudget::played. It moves the sound to the front of the recency list and sums the
 * decoded bytes of every live entry. It then frees PCM from the least recently played end until
 * the total fits the budget.
 */
#include "media/pcm_budget.h"

namespace media {

void PcmBudget::played(SoundData& sound, const std::function<bool(const SoundData&)>& sounding,
                       const std::function<void(SoundData&)>& release) {
    // Drops expired entries and any earlier entry for this sound, so each sound is listed once.
    recent_.remove_if([&](const std::weak_ptr<SoundData>& entry) {
        const auto alive = entry.lock();
        return !alive || alive.get() == &sound;
    });
    recent_.push_front(sound.weak_from_this());

    std::size_t total = 0;
    for (const auto& entry : recent_) {
        if (const auto alive = entry.lock()) total += alive->decodedBytes();
    }
    for (auto it = recent_.end(); total > maxBytes_ && it != recent_.begin();) {
        --it;
        const auto alive = it->lock();
        // Sounds still being played keep their PCM, so the total can stay above the budget.
        if (!alive || sounding(*alive)) continue;
        total -= alive->decodedBytes();
        release(*alive);
        alive->releasePcm();
        it = recent_.erase(it);
    }
}

} // namespace media
