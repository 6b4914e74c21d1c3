// SDL2_mixer, loaded when the sound card is first opened rather than when the
// program starts. Linked in, the library and the twenty or so it brings with
// it (synthesisers, GLib, JACK, sound file readers) are loaded and started
// before `main`, which costs more than drawing the splash; loaded here, that
// happens while the splash is already on the screen.
#pragma once

#include <SDL_mixer.h>

namespace media {

// The mixer's functions the window back end calls. The pointers keep the
// library's own signatures.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_ReserveChannels) reserveChannels;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Paused) paused;
    decltype(&Mix_GetChunk) getChunk;
    decltype(&Mix_RegisterEffect) registerEffect;
    decltype(&Mix_UnregisterEffect) unregisterEffect;

    // The library's functions, loaded on the first call; null when the
    // library or one of the functions cannot be found (the game then plays
    // silently). The library stays loaded until the program ends: some of
    // the libraries it brings are not safe to unload.
    static const MixerLibrary* load();
};

} // namespace media
