#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

/// An XML property list as a JSON value, whose accessors throw on a missing key or a wrong type.
/// A file that cannot be parsed, that nests too deep to read safely, or that is no regular file of a sane size, gives
/// null, without waiting.
nlohmann::json readPropertyList(const std::filesystem::path& file);

} // namespace engine
