/*
 * Decodes Ogg Vorbis and WAV data held in memory into interleaved signed 16-bit stereo at the
 * mixer rate. The whole-sound path first collects the samples in the source layout. It refuses any
 * sound longer than the limit scaled to the source rate, then converts once through SDL's
 * converter. libvorbisfile reads the bytes through MemoryReader, wrapped by VorbisFile so the
 * decoder is cleared on every return. SoundStream instead keeps a VorbisFile and an SDL audio
 * stream open, and on each read decodes into that converter only as far as the request needs.
 */
#include "media/sound_decoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace media {

namespace {

// The length limit in mixer frames: 44100 × 900 = 39,690,000. Callers scale it to a source's own
// rate.
constexpr std::uint64_t maxDecodedFrames = std::uint64_t{mixRate} * maxDecodedSeconds;

bool startsWith(std::span<const std::uint8_t> bytes, std::size_t offset, const char* tag) {
    const std::size_t length = std::strlen(tag);
    return bytes.size() >= offset + length && std::memcmp(bytes.data() + offset, tag, length) == 0;
}

// Converts raw samples of any SDL format, channel count and rate into the
// mixer's format.
std::vector<std::int16_t> toMixFormat(SDL_AudioFormat format, int channels, int rate,
                                      const std::uint8_t* data, std::size_t length) {
    SDL_AudioCVT cvt;
    // SDL_BuildAudioCVT fails below 0. The length check keeps length × len_mult within an int,
    // which cvt.len and SDL's converter use, and the max with 1 avoids dividing by zero.
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          mixChannels, mixRate) < 0 ||
        length > static_cast<std::size_t>(INT32_MAX / std::max(cvt.len_mult, 1))) {
        return {};
    }
    // SDL converts in place and may grow the data up to len_mult times, so the buffer is sized for
    // the largest result.
    std::vector<std::uint8_t> buffer(length * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {};
    // Without a conversion the data are already in mixer format, and the input length stands.
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    const std::size_t frameBytes = mixChannels * sizeof(std::int16_t);
    // Rounds down to whole stereo frames: 10 converted bytes make 2 frames of 4 bytes, so 4
    // samples, and the last 2 bytes are dropped.
    std::vector<std::int16_t> samples(converted / frameBytes * mixChannels);
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// libvorbisfile reading straight from memory.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;

    // Copies whole items only: with 10 bytes left, size 4 and count 5, it copies 2 items (8 bytes)
    // and returns 2. A zero size returns 0 before the division.
    static std::size_t read(void* destination, std::size_t size, std::size_t count, void* self) {
        auto& reader = *static_cast<MemoryReader*>(self);
        if (size == 0) return 0;
        const std::size_t items = std::min(count, (reader.bytes.size() - reader.position) / size);
        std::memcpy(destination, reader.bytes.data() + reader.position, items * size);
        reader.position += items * size;
        return items;
    }
    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto& reader = *static_cast<MemoryReader*>(self);
        const auto size = static_cast<ogg_int64_t>(reader.bytes.size());
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR)
            base = static_cast<ogg_int64_t>(reader.position);
        else if (whence == SEEK_END)
            base = size;
        // Keeps the position between 0 and the data size; a seek before the start or past the end
        // fails with -1 and leaves the position unchanged.
        if (offset < -base || offset > size - base) return -1;
        reader.position = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long tell(void* self) {
        return static_cast<long>(static_cast<MemoryReader*>(self)->position);
    }
};

// An open Ogg Vorbis decoder over memory, cleared on every path out.
class VorbisFile {
  public:
    explicit VorbisFile(std::span<const std::uint8_t> bytes) : reader_{bytes} {
        // No close callback: the reader does not own the bytes.
        const ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr,
                                     &MemoryReader::tell};
        // Records success so the destructor clears only a file that opened.
        open_ = ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks) == 0;
    }
    ~VorbisFile() {
        if (open_) ov_clear(&file_);
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // With -1, libvorbisfile reports the current link of a chained stream.
    const vorbis_info* info() { return open_ ? ov_info(&file_, -1) : nullptr; }
    OggVorbis_File& file() { return file_; }

  private:
    MemoryReader reader_;
    OggVorbis_File file_{};
    bool open_ = false;
};

std::vector<std::int16_t> decodeVorbis(std::span<const std::uint8_t> bytes) {
    VorbisFile vorbis(bytes);
    const vorbis_info* info = vorbis.info();
    if (!info || info->channels < 1 || info->rate < 1) return {};
    const int channels = info->channels;
    const long rate = info->rate;
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * sizeof(std::int16_t);
    // Scales the frame limit to the source rate before turning it into bytes: at 22050 Hz mono the
    // limit is 19,845,000 frames of 2 bytes each.
    const std::size_t maxBytes =
        static_cast<std::size_t>(maxDecodedFrames * static_cast<std::uint64_t>(rate) / mixRate) *
        frameBytes;

    std::vector<std::uint8_t> raw;
    char chunk[16 * 1024];
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    for (;;) {
        int section = 0;
        // Host byte order, word size 2 and signed output make the bytes AUDIO_S16SYS in the
        // stream's own channel count and rate.
        const long got = ov_read(&vorbis.file(), chunk, sizeof chunk, bigEndian, 2, 1, &section);
        if (got == OV_HOLE) continue; // a gap in the data: carry on after it
        if (got <= 0) break;
        // A chained stream may change its layout; keep only the first one's.
        const vorbis_info* current = ov_info(&vorbis.file(), section);
        if (!current || current->channels != channels || current->rate != rate) break;
        // A sound past the limit is refused whole rather than cut short.
        if (raw.size() + static_cast<std::size_t>(got) > maxBytes) return {};
        raw.insert(raw.end(), chunk, chunk + got);
    }
    // Drops a trailing partial frame so the converter sees only whole frames.
    raw.resize(raw.size() / frameBytes * frameBytes);
    return toMixFormat(AUDIO_S16SYS, channels, static_cast<int>(rate), raw.data(), raw.size());
}

std::vector<std::int16_t> decodeWav(std::span<const std::uint8_t> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close and free the RWops itself.
    if (!SDL_LoadWAV_RW(source, 1, &wavFormat, &data, &length)) return {};
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, &SDL_FreeWAV);
    // Bytes per source frame, with at least one channel, so the data length can be compared in
    // frames with the limit scaled to the WAV's rate.
    const std::uint64_t frameBytes = std::uint64_t{SDL_AUDIO_BITSIZE(wavFormat.format) / 8u} *
                                     std::max<Uint8>(wavFormat.channels, 1);
    if (wavFormat.freq < 1 || length / frameBytes > maxDecodedFrames * wavFormat.freq / mixRate)
        return {};
    return toMixFormat(wavFormat.format, wavFormat.channels, wavFormat.freq, data, length);
}

} // namespace

SoundKind detectSoundKind(std::span<const std::uint8_t> bytes) {
    // RIFF at the start and the WAVE form type at offset 8, after the 4-byte chunk size.
    if (startsWith(bytes, 0, "OggS")) return SoundKind::OggVorbis;
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return SoundKind::Wav;
    return SoundKind::Unknown;
}

std::vector<std::int16_t> decodeSound(std::span<const std::uint8_t> bytes) {
    // SDL's RWops take an int length.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return {};
    switch (detectSoundKind(bytes)) {
    case SoundKind::OggVorbis:
        return decodeVorbis(bytes);
    case SoundKind::Wav:
        return decodeWav(bytes);
    case SoundKind::Unknown:
        break;
    }
    return {};
}

std::optional<std::uint64_t> probeSoundFrames(std::span<const std::uint8_t> bytes) {
    if (detectSoundKind(bytes) != SoundKind::OggVorbis) return std::nullopt;
    VorbisFile vorbis(bytes);
    const vorbis_info* info = vorbis.info();
    // With a null info the frame count is negative, so the test below returns before info is used.
    // -1 totals every link of a chained stream.
    const ogg_int64_t frames = info ? ov_pcm_total(&vorbis.file(), -1) : OV_EINVAL;
    if (frames < 0 || info->rate < 1) return std::nullopt;
    // Converts source frames to mixer frames, multiplying first so nothing is lost to integer
    // division: 1,000 frames at 22050 Hz give 2,000.
    return static_cast<std::uint64_t>(frames) * mixRate / static_cast<std::uint64_t>(info->rate);
}

// The decoder behind a stream: Vorbis bytes come out in the stream's own
// layout and go through SDL's converter into the mixer's.
struct SoundStream::Decoder {
    explicit Decoder(std::span<const std::uint8_t> bytes) : vorbis(bytes) {}
    ~Decoder() {
        if (converter) SDL_FreeAudioStream(converter);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Decodes the next packet into the converter; false at the end.
    bool decodeMore() {
        char chunk[8 * 1024];
        for (;;) {
            int section = 0;
            // Each successful ov_read is pushed into the converter and returns, so the caller
            // decides whether more is needed. False comes at the end, on a read error, on a change
            // of layout, or when SDL refuses the data.
            const long got =
                ov_read(&vorbis.file(), chunk, sizeof chunk, bigEndian, 2, 1, &section);
            if (got == OV_HOLE) continue; // a gap in the data: carry on after it
            if (got <= 0) return false;
            // A chained stream may change its layout; play only the first one.
            const vorbis_info* current = ov_info(&vorbis.file(), section);
            if (!current || current->channels != channels || current->rate != rate) return false;
            return SDL_AudioStreamPut(converter, chunk, static_cast<int>(got)) == 0;
        }
    }

    VorbisFile vorbis;
    SDL_AudioStream* converter = nullptr;
    int channels = 0;
    long rate = 0;
    bool inputEnded = false;
    // Host byte order from ov_read matches the AUDIO_S16SYS source format the converter was built
    // with.
    static constexpr int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
};

std::unique_ptr<SoundStream> SoundStream::open(std::span<const std::uint8_t> bytes) {
    if (detectSoundKind(bytes) != SoundKind::OggVorbis) return nullptr;
    // Made before the checks so any early return frees the VorbisFile, and later the converter,
    // through the Decoder.
    auto decoder = std::make_unique<Decoder>(bytes);
    const vorbis_info* info = decoder->vorbis.info();
    // The channel count must fit SDL's 8-bit argument and the rate its int argument.
    if (!info || info->channels < 1 || info->channels > 255 || info->rate < 1 ||
        info->rate > INT32_MAX) {
        return nullptr;
    }
    decoder->channels = info->channels;
    decoder->rate = info->rate;
    // Converts from the stream's own layout to the mixer's; decodeMore stops if a later link's
    // layout differs from the channels and rate stored here.
    decoder->converter =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                           static_cast<int>(info->rate), AUDIO_S16SYS, mixChannels, mixRate);
    if (!decoder->converter) return nullptr;
    return std::unique_ptr<SoundStream>(new SoundStream(std::move(decoder)));
}

SoundStream::SoundStream(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}

SoundStream::~SoundStream() = default;

std::size_t SoundStream::read(std::int16_t* out, std::size_t frames) {
    constexpr int frameBytes = mixChannels * sizeof(std::int16_t);
    std::size_t done = 0;
    while (done < frames && !finished_) {
        Decoder& decoder = *decoder_;
        // At most 4096 frames a round, that is 16,384 bytes, which keeps the byte count well
        // inside SDL's int lengths.
        const int wanted =
            static_cast<int>(std::min<std::size_t>(frames - done, 4096)) * frameBytes;
        // Decodes only while the converter holds less than this round needs. Once input ends, the
        // flush makes SDL release the samples it still buffers.
        if (SDL_AudioStreamAvailable(decoder.converter) < wanted && !decoder.inputEnded) {
            if (!decoder.decodeMore()) {
                decoder.inputEnded = true;
                SDL_AudioStreamFlush(decoder.converter);
            }
            continue;
        }
        const int got = SDL_AudioStreamGet(decoder.converter, out + done * mixChannels, wanted);
        // No output before the input ended means the converter needs more data, so the loop
        // decodes again. After the end, it means the stream is finished.
        if (got <= 0) {
            finished_ = decoder.inputEnded;
            if (!finished_) continue;
            break;
        }
        // SDL counts bytes; dividing by 4 gives stereo frames.
        done += static_cast<std::size_t>(got / frameBytes);
    }
    return done;
}

} // namespace media
