// Reads the game's sound files: effects decoded whole and tunes streamed, refusing any file cut short, too long or of
// another format than ours before it can play wrong.

#include "engine/audio/Ogg.h"

#include "engine/storage/File.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr int bytesPerSample = 2;
/// Most samples that one call of the decoder gives.
constexpr std::size_t decodedAtOnce = 1 << 15;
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

/// An open file whose format is one of ours: one stream at the output's rate, in one channel or two. The art is built
/// so, and nothing is converted: a rate or a channel count that no sound of ours has comes from damage, and a header
/// that claimed 1 Hz would otherwise be brought to the output's rate as hours of sound. Once a read has found the file
/// damaged it gives nothing more, and it cannot go back to the start: the decoder's state after such a read is not
/// safe to decode on from.
class OggReader {
public:
    OggReader() = default;
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() {
        if (isOpen_)
            ov_clear(&file_);
    }

    /// `wanted` channels, or 0 for one or two as stored. A mono file is read as stereo if two are wanted.
    bool open(const std::filesystem::path& file, int wanted) {
        // Read as the save is, so that a pipe or a device under a sound's name is refused without waiting.
        try {
            source_.bytes = File(file, File::Mode::Read).readAll(largestSoundFile);
        } catch (const std::system_error&) {
            return false;
        }
        if (!isWholeOgg(source_.bytes) || !openBytes())
            return false;
        channels_ = wanted > 0 ? wanted : fileChannels_;
        return channels_ >= fileChannels_ && channels_ <= outputChannels;
    }

    int channels() const { return channels_; }
    /// What the file says it holds, before it is decoded; a damaged file may say anything, or fail to.
    ogg_int64_t frames() { return ov_pcm_total(&file_, -1); }
    bool failed() const { return failed_; }

    /// Whole frames; fewer than `out` holds only at the end, or once the file has turned out to be damaged.
    std::size_t read(std::span<std::int16_t> out) {
        const auto spread = static_cast<std::size_t>(channels_ / fileChannels_); // 2 where mono is read as stereo
        const std::size_t frames = out.size() / static_cast<std::size_t>(channels_);
        std::size_t done = 0;
        while (done < frames && !ended_) {
            // Decoded into the start of what is left, and spread over it from the back.
            std::int16_t* to = out.data() + done * static_cast<std::size_t>(channels_);
            const std::size_t got = decode(to, std::min(frames - done, decodedAtOnce / fileChannels()));
            for (std::size_t frame = got; spread > 1 && frame-- > 0;)
                to[2 * frame] = to[2 * frame + 1] = to[frame];
            done += got;
        }
        return done * static_cast<std::size_t>(channels_);
    }

    /// Opens the bytes again rather than seeking: a damaged file that opened and read cleanly can still make the
    /// decoder's seek write out of bounds, where opening the same bytes again repeats what has already worked.
    bool rewind() {
        if (failed_)
            return false;
        const int channels = fileChannels_;
        ov_clear(&file_);
        isOpen_ = false;
        source_.at = 0;
        if (!openBytes() || fileChannels_ != channels)
            return false;
        ended_ = false;
        return true;
    }

private:
    /// One stream at the output's rate, in one channel or two, from the start of the bytes read.
    bool openBytes() {
        constexpr ov_callbacks fromMemory{SoundBytes::read, SoundBytes::seek, nullptr, SoundBytes::tell};
        if (ov_open_callbacks(&source_, &file_, nullptr, 0, fromMemory) != 0)
            return false;
        isOpen_ = true;
        const vorbis_info* info = ov_info(&file_, 0);
        if (ov_streams(&file_) != 1 || !info || info->rate != outputRate || info->channels < 1 ||
            info->channels > outputChannels)
            return false;
        fileChannels_ = info->channels;
        return true;
    }

    std::size_t fileChannels() const { return static_cast<std::size_t>(fileChannels_); }

    /// Up to `frames` frames as stored; 0 at the end, or where the file is damaged.
    std::size_t decode(std::int16_t* to, std::size_t frames) {
        int link = 0;
        const auto bytes = static_cast<int>(frames * fileChannels() * bytesPerSample);
        const long got = ov_read(&file_, reinterpret_cast<char*>(to), bytes, std::endian::native == std::endian::big,
                                 bytesPerSample, 1, &link);
        // A gap between pages is damage too: a file of ours has none.
        if (got < 0)
            failed_ = true;
        if (got <= 0) {
            ended_ = true;
            return 0;
        }
        return static_cast<std::size_t>(got) / bytesPerSample / fileChannels();
    }

    SoundBytes source_;
    OggVorbis_File file_{};
    bool isOpen_ = false;
    int fileChannels_ = 0;
    int channels_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

class OggStream : public PcmStream {
public:
    std::size_t read(std::span<std::int16_t> out) override { return reader.read(out); }
    bool rewind() override { return reader.rewind(); }
    bool damaged() const override { return reader.failed(); }

    OggReader reader;
};

} // namespace

bool isWholeOgg(std::string_view bytes) {
    constexpr std::size_t headerSize = 27;
    constexpr std::size_t largestPage = headerSize + 255 + 255 * 255;
    constexpr char lastPage = 0x04;
    if (!bytes.starts_with("OggS"))
        return true;
    const std::string_view tail = bytes.substr(bytes.size() - std::min(bytes.size(), largestPage));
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
    // The length is checked before any of it is decoded, or a damaged header could ask for all memory.
    const ogg_int64_t frames = reader.frames();
    if (frames <= 0 || frames > longestDecodedSound * outputRate)
        return std::nullopt;
    Pcm pcm{.channels = reader.channels()};
    // And a frame more, which only a file that holds more than it says fills.
    pcm.samples.resize(static_cast<std::size_t>((frames + 1) * pcm.channels));
    const std::size_t got = reader.read(pcm.samples);
    if (reader.failed() || got == pcm.samples.size())
        return std::nullopt;
    pcm.samples.resize(got);
    return pcm;
}

std::unique_ptr<PcmStream> streamOgg(const std::filesystem::path& file) {
    auto stream = std::make_unique<OggStream>();
    if (!stream->reader.open(file, outputChannels))
        return nullptr;
    return stream;
}

} // namespace engine
