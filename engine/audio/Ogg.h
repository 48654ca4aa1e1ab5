#pragma once

#include "engine/audio/Mixer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

/// Whether the last page of an Ogg file ends both the stream and the file. The decoder would play a cut file up to the
/// cut and stop, or start it over, without a word. Files that are no Ogg at all are left to the decoder to refuse.
bool isWholeOgg(std::string_view bytes);

/// Seconds. A sound decoded whole is an effect, and the longest of ours lasts under 3 s; tunes are streamed. A longer
/// one is refused before it is decoded, for a damaged header may claim hours.
constexpr int longestDecodedSound = 30;

/// An Ogg Vorbis file decoded whole, mono or stereo as stored. Empty if it is broken, cut, longer than
/// `longestDecodedSound`, or of another rate than the output's or other channels than one or two.
std::optional<Pcm> decodeOgg(const std::filesystem::path& file);

/// An Ogg Vorbis file, decoded as it plays in the output's format: mono is heard from both sides. Null if it is broken
/// or cut, or of another rate than the output's or other channels than one or two; damage found later ends it.
std::unique_ptr<PcmStream> streamOgg(const std::filesystem::path& file);

} // namespace engine
