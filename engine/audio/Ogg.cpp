#include "engine/audio/Ogg.h"

#include "engine/storage/File.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr int bytesPerSample = 2;
/// Our longest tune takes just over a megabyte.
constexpr std::size_t largestSoundFile = 32 * 1024 * 1024;

/// A sound file read whole, as the decoder reads it: a tune is streamed from here.
struct SoundBytes {
    std::string bytes;
    std::size_t at = 0;

    static std::size_t read(void* to, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<SoundBytes*>(source);
        const std::size_t wanted = size * count;
        const std::size_t got = std::min(wanted, self.bytes.size() - self.at);
        std::memcpy(to, self.bytes.data() + self.at, got);
        self.at += got;
        return size == 0 ? 0 : got / size;
    }
    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<SoundBytes*>(source);
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self.at)
                                                      : static_cast<ogg_int64_t>(self.bytes.size());
        if (offset < -base || base + offset > static_cast<ogg_int64_t>(self.bytes.size()))
            return -1;
        self.at = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long tell(void* source) { return static_cast<long>(static_cast<SoundBytes*>(source)->at); }
};

/// An open file, and what brings its samples to the output's rate, and to the channels wanted, where they differ.
class OggReader {
public:
    OggReader() = default;
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() {
        if (isOpen_)
            ov_clear(&file_);
    }

    /// `wanted` channels, or 0 for one or two as stored.
    bool open(const std::filesystem::path& file, int wanted) {
        // Read as the save is, so that a pipe or a device under a sound's name is refused without waiting.
        try {
            source_.bytes = File(file, File::Mode::Read).readAll(largestSoundFile);
        } catch (const std::system_error&) {
            return false;
        }
        constexpr ov_callbacks fromMemory{SoundBytes::read, SoundBytes::seek, nullptr, SoundBytes::tell};
        if (!isWholeOgg(file) || ov_open_callbacks(&source_, &file_, nullptr, 0, fromMemory) != 0)
            return false;
        isOpen_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels <= 0 || info->rate <= 0)
            return false;
        fileChannels_ = info->channels;
        fileRate_ = info->rate;
        channels_ = wanted > 0 ? wanted : std::min(fileChannels_, outputChannels);
        if (fileChannels_ == channels_ && fileRate_ == outputRate)
            return true;
        converter_.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(fileChannels_),
                                            static_cast<int>(fileRate_), AUDIO_S16SYS, static_cast<Uint8>(channels_),
                                            outputRate));
        return converter_ != nullptr;
    }

    int channels() const { return channels_; }
    /// Exact unless the rate is converted.
    std::size_t expectedSamples() {
        const ogg_int64_t frames = ov_pcm_total(&file_, -1);
        return frames > 0 ? static_cast<std::size_t>(frames * outputRate / fileRate_) * channels_ : 0;
    }
    bool failed() const { return failed_; }

    /// Whole frames; fewer than `out` holds only at the end, or if the file turns out to be damaged.
    std::size_t read(std::span<std::int16_t> out) {
        const auto frameSize = static_cast<std::size_t>(channels_) * bytesPerSample;
        std::size_t written = 0; // bytes
        while (true) {
            const std::size_t room = (out.size_bytes() - written) / frameSize * frameSize;
            if (room == 0)
                break;
            char* to = reinterpret_cast<char*>(out.data()) + written;
            const int bytes = static_cast<int>(std::min<std::size_t>(room, 1 << 16));
            int got = 0;
            if (!converter_) {
                got = ended_ ? 0 : decode(to, bytes);
            } else {
                got = SDL_AudioStreamGet(converter_.get(), to, ended_ ? std::min(bytes, bytesLeft()) : bytes);
                if (got == 0 && !ended_) {
                    convertMore();
                    continue;
                }
                framesOut_ += static_cast<std::size_t>(std::max(got, 0)) / frameSize;
            }
            if (got <= 0)
                break;
            written += static_cast<std::size_t>(got);
        }
        return written / bytesPerSample;
    }

    bool rewind() {
        if (ov_pcm_seek(&file_, 0) != 0)
            return false;
        ended_ = false;
        framesIn_ = framesOut_ = 0;
        if (converter_)
            SDL_AudioStreamClear(converter_.get());
        return true;
    }

private:
    /// Decoded bytes, in whole frames of the file's; 0 at the end, or where the file is damaged.
    int decode(char* to, int bytes) {
        while (true) {
            int link = 0;
            const long got =
                ov_read(&file_, to, bytes, std::endian::native == std::endian::big, bytesPerSample, 1, &link);
            if (got == OV_HOLE) // a gap in the data, which the decoder steps over
                continue;
            const vorbis_info* info = got > 0 ? ov_info(&file_, link) : nullptr;
            // A file of several streams might change its format halfway.
            if (got < 0 || (info && (info->channels != fileChannels_ || info->rate != fileRate_)))
                failed_ = true;
            if (got <= 0 || failed_) {
                ended_ = true;
                return 0;
            }
            return static_cast<int>(got);
        }
    }

    void convertMore() {
        std::array<char, 8192> decoded; // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
        const int frameSize = fileChannels_ * bytesPerSample;
        const int usable = static_cast<int>(decoded.size()) / frameSize * frameSize;
        const int got = decode(decoded.data(), usable);
        if (got > 0) {
            framesIn_ += static_cast<std::size_t>(got / frameSize);
            if (SDL_AudioStreamPut(converter_.get(), decoded.data(), got) == 0)
                return;
            failed_ = ended_ = true;
        }
        // The resampler holds back the last milliseconds until more comes: silence pushes them out, and `read` leaves
        // the silence out.
        decoded.fill(0);
        SDL_AudioStreamPut(converter_.get(), decoded.data(), usable);
        SDL_AudioStreamFlush(converter_.get());
    }

    /// What is left of the file's own sound once it is converted, after its end.
    int bytesLeft() const {
        const std::size_t length = framesIn_ * outputRate / static_cast<std::size_t>(fileRate_);
        const std::size_t frames = length > framesOut_ ? length - framesOut_ : 0;
        return static_cast<int>(std::min<std::size_t>(frames * channels_ * bytesPerSample, 1 << 16));
    }

    SoundBytes source_;
    OggVorbis_File file_{};
    bool isOpen_ = false;
    int fileChannels_ = 0;
    long fileRate_ = 0;
    int channels_ = 0;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_{nullptr, SDL_FreeAudioStream};
    bool ended_ = false;
    bool failed_ = false;
    std::size_t framesIn_ = 0;  ///< Decoded since the start, at the file's rate.
    std::size_t framesOut_ = 0; ///< Converted and given out since the start.
};

class OggStream : public PcmStream {
public:
    std::size_t read(std::span<std::int16_t> out) override { return reader.read(out); }
    bool rewind() override { return reader.rewind(); }

    OggReader reader;
};

} // namespace

bool isWholeOgg(const std::filesystem::path& file) {
    constexpr std::size_t headerSize = 27;
    constexpr std::size_t largestPage = headerSize + 255 + 255 * 255;
    constexpr char lastPage = 0x04;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0));
    std::string start(4, '\0');
    if (!stream.seekg(0).read(start.data(), 4) || start != "OggS")
        return true;
    std::string tail(std::min(size, largestPage), '\0');
    stream.seekg(static_cast<std::streamoff>(size - tail.size()));
    if (!stream.read(tail.data(), static_cast<std::streamsize>(tail.size())))
        return false;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(tail[at]); };
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos; at = at ? tail.rfind("OggS", at - 1) : at - 1) {
        if (at + headerSize > tail.size() || at + headerSize + byte(at + headerSize - 1) > tail.size())
            continue;
        const std::size_t segments = byte(at + headerSize - 1);
        std::size_t end = at + headerSize + segments;
        for (std::size_t i = 0; i < segments; ++i)
            end += byte(at + headerSize + i);
        if (end == tail.size())
            return (tail[at + 5] & lastPage) != 0;
    }
    return false;
}

std::optional<Pcm> decodeOgg(const std::filesystem::path& file) {
    OggReader reader;
    if (!reader.open(file, 0))
        return std::nullopt;
    Pcm pcm{.channels = reader.channels()};
    pcm.samples.reserve(reader.expectedSamples());
    std::array<std::int16_t, 8192> decoded; // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
    for (std::size_t got = decoded.size(); got == decoded.size();) {
        got = reader.read(decoded);
        pcm.samples.insert(pcm.samples.end(), decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(got));
    }
    if (reader.failed())
        return std::nullopt;
    pcm.samples.shrink_to_fit();
    return pcm;
}

std::unique_ptr<PcmStream> streamOgg(const std::filesystem::path& file) {
    auto stream = std::make_unique<OggStream>();
    if (!stream->reader.open(file, outputChannels))
        return nullptr;
    return stream;
}

} // namespace engine
