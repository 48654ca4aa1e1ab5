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
    std::map<std::string, Rect> frames; ///< In pixels from the top-left corner.
    /// Of the frames that are stored trimmed, the part kept; the rest of the frame is clear, and may lie off the sheet.
    std::map<std::string, Rect> kept;

    /// Nothing if the file is broken.
    static std::optional<FrameList> read(const std::filesystem::path& file);
};

} // namespace engine
