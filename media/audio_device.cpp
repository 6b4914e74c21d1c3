// The window back end's audio: SDL2_mixer on the sound card, or a silent
// stand-in that keeps channel state on real time when no device opens. The
// device opens when the first sound plays or when the caller has time for it
// (after the first frame is shown), not when the program starts.
#include "media/audio.h"
#include "media/audio_mixer.h"
#include "media/mixer_library.h"
#include "media/pcm_budget.h"

#include <SDL.h>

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

class MixerAudio : public Audio {
  public:
    static constexpr int initialVoices = 16;
    static constexpr int voiceGrowth = 8;
    static constexpr int maxVoices = 256;

    // Null when there is no device to open.
    static std::unique_ptr<MixerAudio> open() {
        const MixerLibrary* mixer = MixerLibrary::load();
        if (!mixer || !openDevice(*mixer)) return nullptr;
        auto audio = std::unique_ptr<MixerAudio>(new MixerAudio(*mixer));
        audio->voices_ = mixer->allocateChannels(initialVoices);
        audio->carrier_ =
            mixer->quickLoadRaw(reinterpret_cast<Uint8*>(audio->silence_.data()),
                                static_cast<Uint32>(audio->silence_.size() * sizeof(std::int16_t)));
        if (!audio->carrier_) return nullptr;
        return audio;
    }

    ~MixerAudio() override {
        mix_.haltChannel(-1); // also removes the streams' effects
        streams_.clear();
        for (auto& [data, cached] : chunks_)
            mix_.freeChunk(cached.chunk);
        if (carrier_) mix_.freeChunk(carrier_);
        mix_.closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Channel allocChannel() override {
        // Reserved channels are the lowest ones; anonymous voices use the rest.
        const int id = reserved_++;
        growTo(reserved_ + voiceGrowth);
        stopStream(id);
        mix_.haltChannel(id); // an anonymous voice may hold it
        mix_.reserveChannels(reserved_);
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
            if (channel) mix_.haltChannel(channel.id); // replaced by silence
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
        if (valid(channel)) mix_.pause(channel.id);
    }

    bool playing(Channel channel) const override {
        if (!valid(channel) || !mix_.playing(channel.id) || mix_.paused(channel.id)) return false;
        const auto stream = streams_.find(channel.id);
        return stream == streams_.end() || !stream->second->finished;
    }

  private:
    // Opens the mixer on the driver the player named (SDL_AUDIODRIVER), or
    // else on the first of SDL's drivers that works. The drivers that play
    // through ALSA are not tried on a machine without a sound card: ALSA
    // would fill the terminal with errors. The file and silent drivers are
    // only for those who name them.
    static bool openDevice(const MixerLibrary& mixer) {
        if (SDL_getenv("SDL_AUDIODRIVER")) return openMixer(mixer);
        const bool soundCard = alsaHasCard();
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const std::string_view driver = SDL_GetAudioDriver(i);
            if (driver == "disk" || driver == "dummy") continue;
            if ((driver == "alsa" || driver == "sndio") && !soundCard) continue;
            SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.data());
            const bool opened = openMixer(mixer);
            SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
            if (opened) return true;
        }
        return false;
    }

    static bool openMixer(const MixerLibrary& mixer) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
        // Our PCM is always in this format; SDL converts for the hardware.
        if (mixer.openAudioDevice(mixRate, AUDIO_S16SYS, mixChannels, 1024, nullptr, 0) < 0) {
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

    explicit MixerAudio(const MixerLibrary& mixer) : mix_(mixer) {}

    bool valid(Channel channel) const { return channel && channel.id < voices_; }

    // Plays `chunk` on `channel` or a free voice, from its start and
    // unpaused; the voice used, or -1.
    int playChunk(Mix_Chunk* chunk, Channel channel, int loops) {
        int used = mix_.playChannel(channel ? channel.id : -1, chunk, loops);
        if (used < 0 && !channel && growTo(voices_ + voiceGrowth))
            used = mix_.playChannel(-1, chunk, loops);
        if (used >= 0) mix_.resume(used);
        return used;
    }

    // Only the encoded stream's headers are read here: the track starts at
    // once and the audio thread decodes it as it plays.
    Channel playStream(SoundData& data, Channel channel) {
        auto stream = SoundStream::open(data.encoded());
        if (!stream) {
            if (channel) mix_.haltChannel(channel.id); // replaced by silence
            return channel;
        }
        const int used = playChunk(carrier_, channel, -1);
        if (used < 0) return channel;
        auto voice = std::make_unique<StreamVoice>();
        voice->sound = data.shared_from_this();
        voice->stream = std::move(stream);
        // Playing a chunk drops a channel's effects, so the effect comes after.
        if (mix_.registerEffect(used, &StreamVoice::fill, nullptr, voice.get()) == 0) {
            mix_.haltChannel(used);
            return channel;
        }
        streams_[used] = std::move(voice);
        return Channel{used};
    }

    void stopStream(int id) {
        const auto stream = streams_.find(id);
        if (stream == streams_.end()) return;
        // Takes the mixer's lock: once it returns the effect no longer runs.
        mix_.unregisterEffect(id, &StreamVoice::fill);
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
            mix_.haltChannel(it->first); // removes the effect under the lock
            it = streams_.erase(it);
        }
    }

    bool growTo(int count) {
        count = std::min(count, maxVoices);
        if (count <= voices_) return false;
        voices_ = mix_.allocateChannels(count);
        return true;
    }

    Mix_Chunk* chunkFor(SoundData& data) {
        if (const auto cached = chunks_.find(&data); cached != chunks_.end())
            return cached->second.chunk;
        std::vector<std::int16_t>& pcm = data.pcm();
        if (pcm.empty()) return nullptr;
        Mix_Chunk* chunk =
            mix_.quickLoadRaw(reinterpret_cast<Uint8*>(pcm.data()),
                              static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
        if (chunk) chunks_.emplace(&data, CachedChunk{data.shared_from_this(), chunk});
        return chunk;
    }

    bool sounding(const SoundData& data) const {
        const auto cached = chunks_.find(&data);
        if (cached == chunks_.end()) return false;
        for (int id = 0; id < voices_; ++id) {
            if (mix_.getChunk(id) == cached->second.chunk && playing(Channel{id})) return true;
        }
        return false;
    }

    void dropChunk(SoundData& data) {
        const auto cached = chunks_.find(&data);
        if (cached == chunks_.end()) return;
        // Paused channels still point at the chunk: stop them first.
        for (int id = 0; id < voices_; ++id) {
            if (mix_.getChunk(id) == cached->second.chunk) mix_.haltChannel(id);
        }
        mix_.freeChunk(cached->second.chunk);
        chunks_.erase(cached);
    }

    const MixerLibrary& mix_;
    int voices_ = 0;
    int reserved_ = 0;
    std::unordered_map<const SoundData*, CachedChunk> chunks_;
    PcmBudget budget_;
    // What a streaming channel plays under its effect.
    std::vector<std::int16_t> silence_ = std::vector<std::int16_t>(4096 * mixChannels, 0);
    Mix_Chunk* carrier_ = nullptr;
    std::unordered_map<int, std::unique_ptr<StreamVoice>> streams_;
};

// The sound card, opened on first need. Until then it only numbers the
// channels the game reserves; both back ends number reserved channels from 0
// in the order asked, so the numbers stay valid once it opens.
class DeferredAudio : public Audio {
  public:
    Channel allocChannel() override {
        if (device_) return device_->allocChannel();
        return Channel{reservedBeforeOpening_++};
    }

    Channel play(const Sound& sound, Channel channel) override {
        prepare();
        return device_->play(sound, channel);
    }

    // Nothing plays before the device opens.
    void pause(Channel channel) override {
        if (device_) device_->pause(channel);
    }
    bool playing(Channel channel) const override { return device_ && device_->playing(channel); }

    void prepare() override {
        if (device_) return;
        device_ = MixerAudio::open();
        if (!device_) device_ = std::make_unique<SilentAudio>();
        for (int i = 0; i < reservedBeforeOpening_; ++i)
            device_->allocChannel();
    }

  private:
    std::unique_ptr<Audio> device_;
    int reservedBeforeOpening_ = 0;
};

} // namespace

std::unique_ptr<Audio> Audio::createDevice() {
    return std::make_unique<DeferredAudio>();
}

} // namespace media
