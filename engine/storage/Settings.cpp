// The store of the game's progress: how it holds its folder, reads the file and makes each save durable.

#include "engine/storage/Settings.h"

#include "engine/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/HeldFolder.h"
#include "engine/storage/SaveWording.h"
#include "engine/storage/TolerantJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Ours is flat. A value that a later version keeps may hold a few levels; writing one back takes stack for each.
constexpr int deepestValue = 32;

bool holdsAnInt(const nlohmann::json& number) {
    using Limits = std::numeric_limits<int>;
    return number.is_number_integer() &&
           (number.is_number_unsigned()
                ? number.get<std::uint64_t>() <= Limits::max()
                : number.get<std::int64_t>() >= Limits::min() && number.get<std::int64_t>() <= Limits::max());
}

nlohmann::json asJson(const Settings::Value& value) {
    return std::visit([](auto held) { return nlohmann::json(held); }, value);
}

/// What a number stands for under an int that may hold `lowest` to `highest`: the nearest whole number, or the
/// nearest end of the range. `above` is asked only for one above it.
int nearestWithin(double number, int lowest, int highest, const std::function<int()>& above) {
    const double whole = std::round(number);
    if (whole < lowest)
        return lowest;
    if (whole > highest)
        return above();
    return static_cast<int>(whole);
}

} // namespace

Settings::Settings(fs::path directory) : directory_(std::move(directory)) {
    if (directory_.empty())
        return;
    // Nothing is made, nor set aside, before the first save: a game that cannot show itself leaves the save as it
    // found it, and the next start that can says what it finds.
    std::error_code ignored;
    bool isFree = true;
    try {
        isFree = holdFolder();
    } catch (const std::system_error& error) {
        // With no folder there the first flush tries again. But a folder that is there and cannot be held would
        // let every game in, and all of them overwrite one another's progress.
        if (fs::is_directory(directory_, ignored))
            throw SaveRefused(saveWording::lockRefusal(directory_, error));
    }
    if (!isFree)
        throw SaveRefused(saveWording::inUse(directory_));
    load();
}

// NOLINTNEXTLINE(bugprone-exception-escape): the JSON library has no cause to throw over values that it read itself
Settings::~Settings() {
    save(saveWording::Next::None);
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
    // Set by the game, the key is written as the game writes it.
    if (const auto asRead = kept_.find(key); asRead != kept_.end()) {
        dirty_ = dirty_ || asRead->second != asJson(value).dump();
        kept_.erase(asRead);
    }
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    dirty_ = dirty_ || isNew || entry->second != value;
    entry->second = value;
}

void Settings::require(const std::vector<Requirement>& table) {
    for (const Requirement& requirement : table)
        if (!requirement.aboveHighest)
            meet(requirement);
    for (const Requirement& requirement : table)
        if (requirement.aboveHighest)
            meet(requirement);
}

void Settings::meet(const Requirement& requirement) {
    const std::string& key = requirement.key;
    const auto held = values_.find(key);
    const auto other = kept_.find(key);
    std::string written;
    if (other != kept_.end())
        written = other->second;
    else if (held != values_.end())
        written = asJson(held->second).dump();
    else if (std::holds_alternative<int>(requirement.standIn) && (requirement.lowest > 0 || requirement.highest < 0))
        // An absent key reads as 0, which this one may not hold. Nothing stray is in the file, so nothing is said.
        return set(key, requirement.standIn);
    else
        return;
    const nlohmann::json stored = tolerantJson::parsed(written);
    if (requirement.fromOutside)
        return readFromOutside(requirement, written, stored);
    Value sound = requirement.standIn;
    bool isSound = false;
    if (std::holds_alternative<bool>(requirement.standIn)) {
        // A hand, or another program, may write a bool as 0 or 1.
        isSound = stored.is_boolean() || stored == 0 || stored == 1;
        if (isSound)
            sound = stored.is_boolean() ? stored.get<bool>() : stored == 1;
    } else if (stored.is_number()) {
        sound = nearestWithin(stored.get<double>(), requirement.lowest, requirement.highest, [&] {
            return requirement.aboveHighest ? requirement.aboveHighest(*this) : requirement.highest;
        });
        isSound = stored == asJson(sound); // 3.0 is 3
    }
    if (!isSound)
        warn("%s", saveWording::strayValue(directory_, written, key,
                                           saveWording::whatBelongs(std::holds_alternative<bool>(requirement.standIn),
                                                                    requirement.lowest, requirement.highest),
                                           asJson(sound).dump())
                       .c_str());
    set(key, sound);
}

void Settings::readFromOutside(const Requirement& requirement, const std::string& written,
                               const nlohmann::json& stored) {
    const std::string& key = requirement.key;
    Value read = requirement.standIn;
    if (stored.is_boolean()) {
        read = stored.get<bool>() ? 1 : 0;
    } else if (stored.is_number()) {
        using Limits = std::numeric_limits<int>;
        const double number = stored.get<double>();
        // The writer's "not 0" stays so, however small.
        const double least = number > 0 ? 1 : number < 0 ? -1 : 0;
        read = nearestWithin(std::abs(number) < 1 ? least : number, Limits::min(), Limits::max(),
                             [] { return Limits::max(); });
    } else {
        warn("%s",
             saveWording::noNumberFromOutside(directory_, written, key, asJson(requirement.standIn).dump()).c_str());
    }
    // Kept as the file writes it (`kept_`), since the game does not write it.
    values_[key] = read;
}

bool Settings::holdFolder() {
    // The name, since a folder renamed under a running game takes the lock on it along, and a second game would find
    // a new folder of that name free.
    if (!name_ && !name_.emplace(directory_).isHeld()) {
        name_.reset();
        return false;
    }
    // And the folder itself, since a file in it could be removed under a running game and let a second one in, and
    // since another name of the same folder, such as a link, may read as another name.
    lock_.emplace(directory_, File::Mode::Folder);
    if (!lock_->tryLock())
        lock_.reset();
    return lock_.has_value();
}

void Settings::makeFolder() {
    // For this user alone, as the desktop makes its own folders.
    if (fs::create_directories(directory_))
        fs::permissions(directory_, fs::perms::owner_all);
}

void Settings::holdFolderAtPath() {
    if (!lock_) {
        makeFolder();
        if (!holdFolder())
            throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy));
        return;
    }
    std::optional<File> there;
    bool wasEmpty = false; // nothing stood under the name
    try {
        there.emplace(directory_, File::Mode::Folder);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory)
            throw;
        makeFolder();
        there.emplace(directory_, File::Mode::Folder);
        wasEmpty = true;
    }
    if (there->isSameAs(*lock_))
        return;
    // Moved away, removed or replaced under the game: writing into it would overwrite the progress of a game that
    // holds the new one, or that starts on it later.
    if (!there->tryLock())
        throw heldFolder::TakenByAnother();
    // Said once a save lands there: a save that fails after all is said in its own line, and this waits for the next.
    folderTaken_ =
        wasEmpty ? saveWording::folderMadeAnew(directory_)
                 : saveWording::folderReplaced(directory_, heldFolder::isPresent(*there, heldFolder::currentName));
    lock_.reset();
    lock_.emplace(std::move(*there));
    // What was found in the old folder says nothing of the new one.
    inTheWay_.clear();
    pendingIsNewest_ = false;
}

void Settings::load() {
    // Read from the folder held, whatever is put under its name meanwhile.
    if (!lock_)
        return;
    File& folder = *lock_;
    // A pending file that was written whole is the newest save: a kill came before it took the current one's place.
    // One that was cut short does not parse and is passed over, as is anything but a plain file under its name.
    pendingIsNewest_ = false;
    if (folder.typeOf(heldFolder::pendingName) == fs::file_type::regular) {
        std::string unreadable;
        pendingIsNewest_ = read(heldFolder::pendingName, unreadable) == Reading::Loaded;
        if (pendingIsNewest_)
            return;
    }
    bool damaged = false;
    bool loaded = false;
    for (const char* name : {heldFolder::currentName, heldFolder::lastGoodName}) {
        if (!heldFolder::isPresent(folder, name))
            continue;
        const Reading reading = read(name, unreadable_);
        loaded = reading == Reading::Loaded;
        if (reading != Reading::Damaged)
            break;
        damaged = true;
        inTheWay_.emplace_back(name);
    }
    if (!unreadable_.empty()) {
        warn("%s", saveWording::unreadable(directory_, unreadable_).c_str());
        report(saveWording::unreadableFailure, saveWording::unreadableRemedy);
    } else if (damaged) {
        warn("%s", saveWording::damaged(directory_, loaded).c_str());
    }
}

Settings::Reading Settings::read(const std::string& name, std::string& unreadable) {
    std::string bytes;
    try {
        bytes = File(*lock_, name, File::Mode::Read).readAll(heldFolder::largestFile);
    } catch (const std::system_error& error) {
        if (heldFolder::showsNoFileOfOurs(error.code()))
            return Reading::Damaged;
        unreadable = name + ": " + error.code().message();
        return Reading::Unreadable;
    }
    std::optional<tolerantJson::Object> stored = tolerantJson::readObject(bytes, deepestValue);
    if (!stored)
        return Reading::Damaged;
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, value] : stored->values.items()) {
        // A number that an int cannot hold, as a later version may write under a key of its own, is kept as it
        // stands; the keys of this version are read as their types after (`require`).
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (holdsAnInt(value))
            values[key] = value.get<int>();
    }
    values_ = std::move(values);
    kept_ = {std::make_move_iterator(stored->written.begin()), std::make_move_iterator(stored->written.end())};
    return Reading::Loaded;
}

void Settings::report(const std::string& failure, const std::string& remedy) {
    if (std::exchange(failureReported_, true))
        return;
    ++failuresReported_;
    lastFailure_ = failure;
    lastRemedy_ = remedy;
}

bool Settings::flush() {
    return save(saveWording::Next::Save);
}

std::chrono::steady_clock::time_point Settings::keepHeld() {
    if (!name_)
        return std::chrono::steady_clock::time_point::max();
    const auto now = std::chrono::steady_clock::now();
    if (now < nextRenewal_)
        return nextRenewal_;
    nextRenewal_ = now + renewalPeriod;
    name_->renew();
    return nextRenewal_;
}

bool Settings::save(saveWording::Next next) {
    // In memory only, or let go of: nothing to hold, to write or to take back.
    if (directory_.empty()) {
        dirty_ = false;
        return true;
    }
    // A lock file removed meanwhile, by hand or by what clears /tmp, is taken again: a second game is still refused.
    if (name_)
        name_->renew();
    // Saving now would put an empty store where the unread one is; the player was told when it was found.
    if (!unreadable_.empty())
        return false;
    try {
        if (dirty_)
            writeAgainIfTheFolderWent();
    } catch (const std::system_error& error) {
        const std::string failure = saveWording::failureAt(error, directory_);
        const std::string remedy = saveWording::whatWouldLetItSave(error, next);
        // A full disk would otherwise repeat itself after every level.
        if (!failureReported_)
            warn("%s", saveWording::notSaved(directory_, failure, remedy).c_str());
        report(failure, remedy);
        return false;
    }
    // What became of the save, once: a line that said that it could not be made is taken back.
    if (!folderTaken_.empty())
        warn("%s%s", folderTaken_.c_str(), failureReported_ ? saveWording::savedThereAfterAll : "");
    else if (failureReported_)
        warn("%s", saveWording::savedAfterAll(directory_).c_str());
    folderTaken_.clear();
    dirty_ = failureReported_ = false;
    return true;
}

bool Settings::letGo() {
    const bool saved = save(saveWording::Next::None);
    letGoUnsaved(); // nothing is written into a folder that another may hold now
    return saved;
}

void Settings::writeAgainIfTheFolderWent() {
    const std::string bytes = stored();
    holdFolderAtPath();
    try {
        writeInto(*lock_, bytes);
    } catch (const std::system_error&) {
        // Removed as the game saved in it, the folder is made anew at once, rather than by the next save: a game that
        // ends now would have said that it could not save, and then saved as it closed. A folder that was gone before
        // the save began, and cannot be made anew, is said as what stops it.
        if (!lock_->isRemoved())
            throw;
        holdFolderAtPath();
        try {
            writeInto(*lock_, bytes);
        } catch (const std::system_error&) {
            if (lock_->isRemoved())
                throw heldFolder::RemovedAsItSaved();
            throw;
        }
    }
}

std::string Settings::stored() const {
    // Each key in the order of its bytes, one a line, as the JSON library writes an object of ours.
    std::map<std::string_view, std::string> texts;
    for (const auto& [key, value] : values_)
        texts[key] = asJson(value).dump();
    for (const auto& [key, value] : kept_)
        texts[key] = value;
    std::string bytes = "{";
    for (const auto& [key, text] : texts)
        bytes.append(bytes.size() > 1 ? ",\n " : "\n ").append(nlohmann::json(key).dump()).append(": ").append(text);
    bytes += texts.empty() ? "}\n" : "\n}\n";
    return bytes;
}

void Settings::writeInto(File& folder, const std::string& bytes) {
    // Every file is made, renamed and synced in the folder held, found by the handle that holds it rather than by its
    // name: a folder put under the name meanwhile, another game's, is never written into.
    for (; !inTheWay_.empty(); inTheWay_.pop_back())
        heldFolder::moveAside(folder, inTheWay_.back());

    // The pending file that this store was read from is the only whole copy of the newest save until it stands in
    // the current one's place, and clearing it for this flush's file would leave a kill nothing newer to start from.
    if (pendingIsNewest_) {
        heldFolder::placePending(folder);
        pendingIsNewest_ = false;
    }
    heldFolder::clear(folder, heldFolder::pendingName);
    File pending(folder, heldFolder::pendingName, File::Mode::Replace);
    try {
        pending.write(bytes);
        pending.sync();
    } catch (const std::system_error&) {
        // Cut short, by a full disk as a rule: what it holds is of no use to a start, and would only puzzle the player.
        try {
            folder.remove(heldFolder::pendingName);
        } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch): the failure to save is what is said
        }
        throw;
    }
    heldFolder::placePending(folder);
    folder.sync();
}

} // namespace engine
