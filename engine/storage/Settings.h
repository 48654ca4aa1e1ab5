#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Bools and ints by key, kept in one file. A key that is absent, or holds the other type, reads as false or 0.
class Settings {
public:
    /// An empty directory keeps the values in memory only.
    explicit Settings(std::filesystem::path directory);

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);

    /// Makes the changes durable, all or none. A failure is reported to the player and returned.
    bool flush();
    /// Whether anything has changed since the last flush.
    bool isDirty() const;
};

} // namespace engine
