// Any bytes as a sound, decoded whole as an effect is and streamed as a tune is: to its end, and from its start again.
// A sound that is read is of a format of ours and streamed it lasts as long as decoded; a stream that turned out
// damaged gives nothing more and cannot be rewound.

#include "engine/audio/Ogg.h"
#include "OggPages.h"
#include "Scratch.h"

#include <array>
#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// A changed byte makes its page's checksum wrong, and the reader then skips the page before the decoder sees it.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned /*seed*/) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    resealOggPages({data, size});
    return size;
}

// The decoder's library loses a few bytes as it refuses some damaged files while opening them, however it is called:
// its own leak, which no call of ours can mend.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so\n";
}

namespace {

/// Samples to the end of the stream, as the mixer reads it, in blocks.
std::size_t readToEnd(engine::PcmStream& stream) {
    std::array<std::int16_t, 4096> block; // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read
    std::size_t total = 0;
    for (std::size_t got = block.size(); got == block.size();) {
        got = stream.read(block);
        if (got > block.size() || got % engine::outputChannels != 0)
            std::abort();
        total += got;
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const auto file = scratch.write("sound.ogg", data, size);
    const std::optional<engine::Pcm> effect = engine::decodeOgg(file);
    if (effect && (effect->channels < 1 || effect->channels > engine::outputChannels ||
                   effect->samples.size() % static_cast<std::size_t>(effect->channels) != 0 ||
                   effect->frames() > engine::longestDecodedSound * engine::outputRate))
        std::abort();
    const std::unique_ptr<engine::PcmStream> tune = engine::streamOgg(file);
    if (!tune)
        return 0;
    const std::size_t once = readToEnd(*tune);
    if (effect && !tune->damaged() && once != effect->frames() * engine::outputChannels)
        std::abort();
    if (tune->damaged()) {
        if (tune->rewind() || readToEnd(*tune) != 0)
            std::abort();
    } else if (tune->rewind()) {
        // Damage that the decoder takes for sound may come out a little longer or shorter after a rewind, which does
        // no harm; the second pass is for what the sanitizers find in it.
        readToEnd(*tune);
    }
    return 0;
}
