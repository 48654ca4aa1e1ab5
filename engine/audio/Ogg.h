#pragma once

#include "engine/audio/Mixer.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

/// Whether the last page of an Ogg file ends both the stream and the file. The decoder would play a cut file up to the
/// cut and stop, or start it over, without a word. Files that are no Ogg at all are left to the decoder to refuse.
bool isWholeOgg(const std::filesystem::path& file);

/// An Ogg Vorbis file decoded whole, at the output's rate, mono or stereo as stored. Empty if it is broken or cut.
std::optional<Pcm> decodeOgg(const std::filesystem::path& file);

/// An Ogg Vorbis file, decoded as it plays in the output's format. Null if it is broken or cut.
std::unique_ptr<PcmStream> streamOgg(const std::filesystem::path& file);

} // namespace engine
