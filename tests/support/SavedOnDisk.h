#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

/// The values in a save folder's current file, as a crash would leave them, read without taking the folder from
/// the game that holds it.
inline nlohmann::json savedOnDisk(const std::filesystem::path& folder) {
    return nlohmann::json::parse(std::ifstream(folder / "settings.json"));
}
