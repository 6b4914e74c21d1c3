/*
 * Opens SDL2_mixer at run time through SDL's shared-object loader and fills a MixerLibrary with
 * pointers to the fifteen Mix_ functions it uses. Loading happens once, on the first call to
 * MixerLibrary::load, whose stored result every later call shares. A missing library or any
 * missing function leaves that result empty, so callers get null.
 */
#include "media/mixer_library.h"

#include <SDL.h>

#include <optional>

namespace media {

namespace {

// The run-time name of SDL2_mixer 2.x.
constexpr const char* mixerLibraryName = "libSDL2_mixer-2.0.so.0";

// Casts the untyped symbol to the pointer type of the member passed, so each lookup keeps the
// library's own signature.
template <typename Function> bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

std::optional<MixerLibrary> loadFunctions() {
    void* library = SDL_LoadObject(mixerLibraryName);
    if (!library) return std::nullopt;
    MixerLibrary mixer{};
    // The && chain stops at the first name not found and leaves the later members null.
    const bool complete =
        find(library, "Mix_OpenAudioDevice", mixer.openAudioDevice) &&
        find(library, "Mix_CloseAudio", mixer.closeAudio) &&
        find(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
        find(library, "Mix_ReserveChannels", mixer.reserveChannels) &&
        find(library, "Mix_QuickLoad_RAW", mixer.quickLoadRaw) &&
        find(library, "Mix_FreeChunk", mixer.freeChunk) &&
        find(library, "Mix_PlayChannel", mixer.playChannel) &&
        find(library, "Mix_HaltChannel", mixer.haltChannel) &&
        find(library, "Mix_Pause", mixer.pause) && find(library, "Mix_Resume", mixer.resume) &&
        find(library, "Mix_Playing", mixer.playing) && find(library, "Mix_Paused", mixer.paused) &&
        find(library, "Mix_GetChunk", mixer.getChunk) &&
        find(library, "Mix_RegisterEffect", mixer.registerEffect) &&
        find(library, "Mix_UnregisterEffect", mixer.unregisterEffect);
    if (!complete) {
        // A partial set is never handed out, so the library is closed again.
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    return mixer;
}

} // namespace

const MixerLibrary* MixerLibrary::load() {
    // A function-local static is initialised once, even under concurrent first calls, and a failed
    // load is remembered rather than retried.
    static const std::optional<MixerLibrary> loaded = loadFunctions();
    return loaded ? &*loaded : nullptr;
}

} // namespace media
