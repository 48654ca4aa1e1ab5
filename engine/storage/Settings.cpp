#include "engine/storage/Settings.h"

#include "engine/Log.h"
#include "engine/storage/File.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* currentName = "settings.json";
constexpr const char* lastGoodName = "settings.last-good.json";
constexpr const char* pendingName = "settings.pending";

bool isPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// Moves a file to a name that no earlier casualty has.
std::error_code setAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    std::error_code error;
    fs::rename(file, aside, error);
    return error;
}

int nearestInt(double number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

} // namespace

Settings::Settings(fs::path directory) : directory_(std::move(directory)) {
    if (!directory_.empty())
        load();
}

// NOLINTNEXTLINE(bugprone-exception-escape): the JSON library has no cause to throw over an object of bools and ints
Settings::~Settings() {
    flush();
}

template <class T>
T Settings::get(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool Settings::getBool(std::string_view key) const {
    return get<bool>(key);
}

int Settings::getInt(std::string_view key) const {
    return get<int>(key);
}

void Settings::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setDefault(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end() || found->second.index() != value.index())
        set(key, value);
}

void Settings::set(std::string_view key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    dirty_ = dirty_ || isNew || entry->second != value;
    entry->second = value;
}

void Settings::load() {
    bool damaged = false;
    bool loaded = false;
    // The current file is absent, and no harm done, after a kill between the two renames of a flush.
    for (const char* name : {currentName, lastGoodName}) {
        const fs::path file = directory_ / name;
        if (!isPresent(file))
            continue;
        loaded = read(file);
        if (loaded)
            break;
        damaged = true;
        if (setAside(file))
            inTheWay_.push_back(file);
    }
    if (damaged)
        warn("The saved game in %s is damaged; starting %s.", directory_.c_str(),
             loaded ? "from the last good one" : "afresh");
}

bool Settings::read(const fs::path& file) {
    nlohmann::json stored;
    try {
        stored = nlohmann::json::parse(File(file, File::Mode::Read).readAll(), nullptr, /*allow_exceptions=*/false);
    } catch (const std::system_error&) {
        return false;
    }
    if (!stored.is_object())
        return false;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_number())
            values_[key] = nearestInt(value.get<double>());
    }
    return true;
}

bool Settings::flush() {
    try {
        if (dirty_ && !directory_.empty())
            write();
    } catch (const std::system_error& error) {
        // A full disk would otherwise repeat itself after every level.
        if (!failureReported_)
            warn("The game could not be saved in %s: %s.", directory_.c_str(), error.code().message().c_str());
        failureReported_ = true;
        return false;
    }
    dirty_ = failureReported_ = false;
    return true;
}

void Settings::write() {
    auto stored = nlohmann::json::object();
    for (const auto& entry : values_)
        std::visit([&](auto value) { stored[entry.first] = value; }, entry.second);

    fs::create_directories(directory_);
    File folder(directory_, File::Mode::Read);
    folder.lock(); // Two running games must not write into the same pending file.

    for (; !inTheWay_.empty(); inTheWay_.pop_back())
        if (const std::error_code error = setAside(inTheWay_.back()); error && isPresent(inTheWay_.back()))
            throw std::system_error(error);

    File pending(directory_ / pendingName, File::Mode::Replace);
    pending.write(stored.dump(1) + '\n');
    pending.sync();
    if (isPresent(directory_ / currentName))
        fs::rename(directory_ / currentName, directory_ / lastGoodName);
    fs::rename(directory_ / pendingName, directory_ / currentName);
    folder.sync();
}

} // namespace engine
