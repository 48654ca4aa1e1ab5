#include "engine/storage/Settings.h"

#include "engine/Log.h"
#include "engine/storage/File.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* currentName = "settings.json";
constexpr const char* lastGoodName = "settings.last-good.json";
constexpr const char* pendingName = "settings.pending";
constexpr const char* lockName = "settings.lock";
/// Ours is some twenty thousand bytes; a larger file is not one of ours.
constexpr std::size_t largestFile = 1 << 20;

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
    return static_cast<int>(std::clamp<double>(std::round(number), Limits::min(), Limits::max()));
}

} // namespace

Settings::Settings(fs::path directory) : directory_(std::move(directory)) {
    if (directory_.empty())
        return;
    std::error_code ignored; // a folder that cannot be made is reported when the store first flushes
    fs::create_directories(directory_, ignored);
    bool isFree = true;
    try {
        isFree = holdFolder();
    } catch (const std::system_error&) {
        // The same: the first flush tries again.
    }
    if (!isFree)
        throw std::runtime_error("The saved game in " + directory_.string() + " is in use by another game.");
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

void Settings::requireTypes(const Settings& examples) {
    for (const auto& [key, value] : examples.values_)
        types_[key] = value.index();
    const auto isMistyped = [&](const auto& entry) {
        const auto type = types_.find(entry.first);
        return type != types_.end() && type->second != entry.second.index();
    };
    if (!directory_.empty() && std::ranges::any_of(values_, isMistyped)) {
        values_.clear();
        load();
    }
}

bool Settings::holdFolder() {
    lock_.emplace(directory_ / lockName, File::Mode::Lock);
    if (!lock_->tryLock())
        lock_.reset();
    return lock_.has_value();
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
        stored = nlohmann::json::parse(File(file, File::Mode::Read).readAll(largestFile), nullptr,
                                       /*allow_exceptions=*/false);
    } catch (const std::system_error&) {
        return false;
    }
    if (!stored.is_object())
        return false;
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, value] : stored.items()) {
        // A value of another type was not written by this store; dropping it would lose what it stood for.
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number())
            values[key] = nearestInt(value.get<double>());
        else
            return false;
        if (const auto type = types_.find(key); type != types_.end() && type->second != values[key].index())
            return false;
    }
    values_ = std::move(values);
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
    if (!lock_ && !holdFolder())
        throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy));
    File folder(directory_, File::Mode::Folder);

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
