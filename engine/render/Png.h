#pragma once

#include "engine/Geometry.h"
#include "engine/render/Image.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// PNG files, read and written with libpng alone. A file is read as the save is: without waiting, and only if it is
/// a regular file of a sane size, so that a pipe or a device under a picture's name is refused like a broken picture.

/// The start of a file, where its header and the text chunks that come before its pixels lie; empty if it cannot be
/// read, or is no regular file.
std::string pngStart(const std::filesystem::path& file);
/// The size that a file's header gives, from the file's start.
std::optional<Size> pngSize(std::string_view start);
/// The text of the first text chunk with this keyword that comes, within `start`, before the pixels, if any.
std::optional<std::string> pngText(std::string_view start, std::string_view keyword);

enum class Palette { Expand, Keep };

/// Empty if the bytes are no whole, sound picture. A picture stored with a palette may keep it.
Image decodePng(std::string_view bytes, Palette palette = Palette::Expand);
/// Empty if the file is broken or cannot be read.
Image loadPng(const std::filesystem::path& file, Palette palette = Palette::Expand);
/// The colours as stored, not premultiplied, for those outside the game that want them so, such as a window's icon.
Image loadStraightPng(const std::filesystem::path& file);
/// For opaque images, such as a rendered frame.
[[nodiscard]] bool savePng(const Image& image, const std::filesystem::path& file);

} // namespace engine
