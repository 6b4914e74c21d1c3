// The window back end's audio: SDL2_mixer on the sound card, or a silent
// stand-in that keeps channel state on real time when no device opens.
#include "media/audio.h"
#include "media/audio_mixer.h"
#include "media/pcm_budget.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace media {

namespace {

// No sound card: nothing is heard, but channels still play for as long as
// their sounds last, on the real clock.
class SilentAudio : public HeadlessAudio {
  public:
    SilentAudio() { setMixing(false); }

  protected:
    std::uint64_t now() const override {
        const auto elapsed = std::chrono::steady_clock::now() - started_;
        return static_cast<std::uint64_t>(
                   std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) *
               mixRate / 1000;
    }

  private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// A long sound playing on a channel: the channel plays endless silence and
// this voice's effect overwrites it with the sound, decoded on the audio
// thread as it is heard. It is registered with the mixer's lock held and
// removed the same way, which orders the two threads' use of it.
struct StreamVoice {
    std::shared_ptr<SoundData> sound; // keeps the encoded bytes alive
    std::unique_ptr<SoundStream> stream;
    std::atomic<bool> finished{false};

    static void fill(int /*channel*/, void* buffer, int bytes, void* self) {
        auto& voice = *static_cast<StreamVoice*>(self);
        auto* out = static_cast<std::int16_t*>(buffer);
        const std::size_t frames = static_cast<std::size_t>(bytes) / (mixChannels * 2);
        const std::size_t got = voice.stream->read(out, frames);
        std::fill(out + got * mixChannels, out + frames * mixChannels, std::int16_t{0});
        if (voice.stream->finished()) voice.finished = true;
    }
};

class DeviceAudio : public Audio {
  public:
    static constexpr int initialVoices = 16;
    static constexpr int voiceGrowth = 8;
    static constexpr int maxVoices = 256;

    // Null when there is no device to open.
    static std::unique_ptr<DeviceAudio> open() {
        if (!openDevice()) return nullptr;
        auto audio = std::unique_ptr<DeviceAudio>(new DeviceAudio);
        audio->voices_ = Mix_AllocateChannels(initialVoices);
        audio->carrier_ =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(audio->silence_.data()),
                              static_cast<Uint32>(audio->silence_.size() * sizeof(std::int16_t)));
        if (!audio->carrier_) return nullptr;
        return audio;
    }

    ~DeviceAudio() override {
        Mix_HaltChannel(-1); // also removes the streams' effects
        streams_.clear();
        for (auto& [data, cached] : chunks_)
            Mix_FreeChunk(cached.chunk);
        if (carrier_) Mix_FreeChunk(carrier_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Channel allocChannel() override {
        // Reserved channels are the lowest ones; anonymous voices use the rest.
        const int id = reserved_++;
        growTo(reserved_ + voiceGrowth);
        stopStream(id);
        Mix_HaltChannel(id); // an anonymous voice may hold it
        Mix_ReserveChannels(reserved_);
        return Channel{id};
    }

    Channel play(const Sound& sound, Channel channel) override {
        if (!sound || (channel && !valid(channel))) return channel;
        SoundData& data = *sound.data();
        endFinishedStreams();
        if (channel) stopStream(channel.id);
        if (data.streamed()) return playStream(data, channel);
        Mix_Chunk* chunk = chunkFor(data);
        if (!chunk) {
            if (channel) Mix_HaltChannel(channel.id); // replaced by silence
            return channel;
        }
        const int used = playChunk(chunk, channel, 0);
        if (used < 0) return channel;
        budget_.played(
            data, [this](const SoundData& candidate) { return sounding(candidate); },
            [this](SoundData& released) { dropChunk(released); });
        return Channel{used};
    }

    void pause(Channel channel) override {
        if (valid(channel)) Mix_Pause(channel.id);
    }

    bool playing(Channel channel) const override {
        if (!valid(channel) || !Mix_Playing(channel.id) || Mix_Paused(channel.id)) return false;
        const auto stream = streams_.find(channel.id);
        return stream == streams_.end() || !stream->second->finished;
    }

  private:
    // Opens the mixer on the driver the player named (SDL_AUDIODRIVER), or
    // else on the first of SDL's drivers that works. The drivers that play
    // through ALSA are not tried on a machine without a sound card: ALSA
    // would fill the terminal with errors. The file and silent drivers are
    // only for those who name them.
    static bool openDevice() {
        if (SDL_getenv("SDL_AUDIODRIVER")) return openMixer();
        const bool soundCard = alsaHasCard();
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const std::string_view driver = SDL_GetAudioDriver(i);
            if (driver == "disk" || driver == "dummy") continue;
            if ((driver == "alsa" || driver == "sndio") && !soundCard) continue;
            SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.data());
            const bool opened = openMixer();
            SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
            if (opened) return true;
        }
        return false;
    }

    static bool openMixer() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
        // Our PCM is always in this format; SDL converts for the hardware.
        if (Mix_OpenAudioDevice(mixRate, AUDIO_S16SYS, mixChannels, 1024, nullptr, 0) < 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }

    static bool alsaHasCard() {
        std::ifstream cards("/proc/asound/cards");
        std::string line;
        if (!std::getline(cards, line)) return false;
        return line.find("no soundcards") == std::string::npos;
    }

    struct CachedChunk {
        std::shared_ptr<SoundData> sound; // keeps the PCM alive while the mixer reads it
        Mix_Chunk* chunk;
    };

    DeviceAudio() = default;

    bool valid(Channel channel) const { return channel && channel.id < voices_; }

    // Plays `chunk` on `channel` or a free voice, from its start and
    // unpaused; the voice used, or -1.
    int playChunk(Mix_Chunk* chunk, Channel channel, int loops) {
        int used = Mix_PlayChannel(channel ? channel.id : -1, chunk, loops);
        if (used < 0 && !channel && growTo(voices_ + voiceGrowth))
            used = Mix_PlayChannel(-1, chunk, loops);
        if (used >= 0) Mix_Resume(used);
        return used;
    }

    // Only the encoded stream's headers are read here: the track starts at
    // once and the audio thread decodes it as it plays.
    Channel playStream(SoundData& data, Channel channel) {
        auto stream = SoundStream::open(data.encoded());
        if (!stream) {
            if (channel) Mix_HaltChannel(channel.id); // replaced by silence
            return channel;
        }
        const int used = playChunk(carrier_, channel, -1);
        if (used < 0) return channel;
        auto voice = std::make_unique<StreamVoice>();
        voice->sound = data.shared_from_this();
        voice->stream = std::move(stream);
        // Playing a chunk drops a channel's effects, so the effect comes after.
        if (Mix_RegisterEffect(used, &StreamVoice::fill, nullptr, voice.get()) == 0) {
            Mix_HaltChannel(used);
            return channel;
        }
        streams_[used] = std::move(voice);
        return Channel{used};
    }

    void stopStream(int id) {
        const auto stream = streams_.find(id);
        if (stream == streams_.end()) return;
        // Takes the mixer's lock: once it returns the effect no longer runs.
        Mix_UnregisterEffect(id, &StreamVoice::fill);
        streams_.erase(stream);
    }

    // A finished stream's channel stops, so it reads as not playing and its
    // voice can be reused.
    void endFinishedStreams() {
        for (auto it = streams_.begin(); it != streams_.end();) {
            if (!it->second->finished) {
                ++it;
                continue;
            }
            Mix_HaltChannel(it->first); // removes the effect under the lock
            it = streams_.erase(it);
        }
    }

    bool growTo(int count) {
        count = std::min(count, maxVoices);
        if (count <= voices_) return false;
        voices_ = Mix_AllocateChannels(count);
        return true;
    }

    Mix_Chunk* chunkFor(SoundData& data) {
        if (const auto cached = chunks_.find(&data); cached != chunks_.end())
            return cached->second.chunk;
        std::vector<std::int16_t>& pcm = data.pcm();
        if (pcm.empty()) return nullptr;
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                              static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
        if (chunk) chunks_.emplace(&data, CachedChunk{data.shared_from_this(), chunk});
        return chunk;
    }

    bool sounding(const SoundData& data) const {
        const auto cached = chunks_.find(&data);
        if (cached == chunks_.end()) return false;
        for (int id = 0; id < voices_; ++id) {
            if (Mix_GetChunk(id) == cached->second.chunk && playing(Channel{id})) return true;
        }
        return false;
    }

    void dropChunk(SoundData& data) {
        const auto cached = chunks_.find(&data);
        if (cached == chunks_.end()) return;
        // Paused channels still point at the chunk: stop them first.
        for (int id = 0; id < voices_; ++id) {
            if (Mix_GetChunk(id) == cached->second.chunk) Mix_HaltChannel(id);
        }
        Mix_FreeChunk(cached->second.chunk);
        chunks_.erase(cached);
    }

    int voices_ = 0;
    int reserved_ = 0;
    std::unordered_map<const SoundData*, CachedChunk> chunks_;
    PcmBudget budget_;
    // What a streaming channel plays under its effect.
    std::vector<std::int16_t> silence_ = std::vector<std::int16_t>(4096 * mixChannels, 0);
    Mix_Chunk* carrier_ = nullptr;
    std::unordered_map<int, std::unique_ptr<StreamVoice>> streams_;
};

} // namespace

std::unique_ptr<Audio> Audio::createDevice() {
    if (auto device = DeviceAudio::open()) return device;
    return std::make_unique<SilentAudio>();
}

} // namespace media
