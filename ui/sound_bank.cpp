/*
 * Maps each SoundCue to its recording. Load walks a table of cue and resource-name pairs and
 * stores each loaded sound at the index given by the cue's numeric value. sound then reads back
 * the entry at that index.
 */
#include "ui/sound_bank.h"

namespace {

struct Recording {
    SoundCue cue;
    const char* name;
};

// Each cue's numeric value indexes sounds_, which has 9 slots. A cue of 9 or more makes at() throw
// std::out_of_range. A cue left out of this table keeps a default-constructed Sound.
constexpr Recording recordings[] = {
    {SoundCue::GalanorMovement, "incbin::GLMovement.ogg"},
    {SoundCue::ShadowRizuMovement, "incbin::SLMovement.ogg"},
    {SoundCue::GalanorDeath, "incbin::GLDead.ogg"},
    {SoundCue::ShadowRizuDeath, "incbin::SLDead.ogg"},
    {SoundCue::PlaceTakenOver, "incbin::fortressFallen.ogg"},
    {SoundCue::Reinforcements, "incbin::reinforcements.ogg"},
    {SoundCue::BattleEngaged, "incbin::engaged.ogg"},
    {SoundCue::SorcerySummoned, "incbin::summonSorcery.ogg"},
    {SoundCue::Fighting, "incbin::fighting.ogg"},
};

} // namespace

SoundBank SoundBank::Load(media::Media& media) {
    SoundBank bank;
    for (const Recording& recording : recordings) {
        bank.sounds_.at(static_cast<std::size_t>(recording.cue)) = media.loadSound(recording.name);
    }
    return bank;
}

// Uses the same cue-to-index rule as Load, so an out-of-range cue throws here too.
const media::Sound& SoundBank::sound(SoundCue cue) const {
    return sounds_.at(static_cast<std::size_t>(cue));
}
