#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Where the frames of a sprite sheet lie in its picture.
struct FrameList {
    std::string texture;
    std::map<std::string, TexelRect> frames;
    /// Of the frames that are stored trimmed, the part kept; the rest of the frame is clear, and may lie off the sheet.
    std::map<std::string, TexelRect> kept;

    /// Nothing if the file is broken, or a frame has no area or lies left of or above the picture.
    static std::optional<FrameList> read(const std::filesystem::path& file);
};

} // namespace engine
