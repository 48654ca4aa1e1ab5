#include "engine/storage/Settings.h"

#include "engine/Log.h"
#include "engine/storage/File.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* currentName = "settings.json";
constexpr const char* lastGoodName = "settings.last-good.json";
constexpr const char* pendingName = "settings.pending";
/// The last good copy is made under this name and then renamed, so that there is one at every moment.
constexpr const char* nextLastGoodName = "settings.last-good.next";
/// Ours is some twenty thousand bytes; a larger file is not one of ours.
constexpr std::size_t largestFile = 1 << 20;
/// Ours is flat. A value that a later version keeps may hold a few levels; writing one back takes stack for each.
constexpr int deepestValue = 32;

bool isPresent(const File& folder, const std::string& name) {
    const fs::file_type type = folder.typeOf(name); // a link counts, even one that leads nowhere
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

/// Moves a file to a name that no earlier casualty has.
std::error_code setAside(File& folder, const std::string& name) {
    std::string aside;
    for (int number = 1; aside.empty() || isPresent(folder, aside); ++number)
        aside = name + ".damaged-" + std::to_string(number);
    try {
        folder.rename(name, aside);
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

/// The same, for what has to be out of the way before the game can save. Throws std::system_error.
void moveAside(File& folder, const std::string& name) {
    if (const std::error_code error = setAside(folder, name); error && isPresent(folder, name))
        throw fs::filesystem_error("cannot set aside", folder.path() / name, error);
}

/// Moves what stands under a working file's name out of the way, without following it: a link is removed, not what
/// it points to. Throws std::system_error.
void clear(File& folder, const std::string& name) {
    try {
        folder.remove(name);
    } catch (const std::system_error&) {
        if (isPresent(folder, name))
            moveAside(folder, name);
    }
}

/// Puts the whole pending file in `folder` in the current one's place, keeping the current one as the last good copy.
/// The current file stays in place until the one rename that replaces it, so that a start at any moment finds a whole
/// save under one of the names it reads. Throws std::system_error.
void placePending(File& folder) {
    if (const fs::file_type type = folder.typeOf(currentName);
        type == fs::file_type::regular || type == fs::file_type::symlink) {
        // The last good copy is a second name of the current file.
        clear(folder, nextLastGoodName);
        if (!folder.link(currentName, nextLastGoodName)) {
            // A file system without hard links.
            const std::string bytes = File(folder, currentName, File::Mode::Read).readAll(largestFile);
            File copy(folder, nextLastGoodName, File::Mode::Replace);
            copy.write(bytes);
            copy.sync();
        }
        folder.rename(nextLastGoodName, lastGoodName);
    }
    folder.rename(pendingName, currentName);
}

/// Another store holds the folder that was put in the place of this store's own.
class TakenByAnother : public std::system_error {
public:
    TakenByAnother() : std::system_error(std::make_error_code(std::errc::device_or_resource_busy)) {}
};

/// Whether a failure to read shows the file to be something that no store wrote. Any other failure, such as a right
/// to read that was taken away or a failing disk, may pass, and what the file holds with it.
bool showsNoFileOfOurs(const std::error_code& error) {
    using enum std::errc;
    constexpr std::array kinds{invalid_argument, file_too_large, no_such_file_or_directory,
                               too_many_symbolic_link_levels, no_such_device_or_address};
    return std::ranges::any_of(kinds, [&](std::errc kind) { return error == kind; });
}

/// What failed, and on which file where one file and not the folder itself failed, as one that cannot be made in a
/// folder that is there: "No such file or directory" alone would seem to deny the folder.
std::string failureAt(const std::system_error& error, const fs::path& folder) {
    if (dynamic_cast<const TakenByAnother*>(&error))
        return "the folder was replaced while the game played, and another game holds the new one";
    const auto* atFile = dynamic_cast<const fs::filesystem_error*>(&error);
    if (!atFile || atFile->path1().empty() || !atFile->path2().empty() || atFile->path1() == folder)
        return error.code().message();
    // Said after the folder's name, a file in it is named by its own.
    const fs::path file = atFile->path1().parent_path() == folder ? atFile->path1().filename() : atFile->path1();
    return file.string() + ": " + error.code().message();
}

/// Why the folder cannot be held, and what the player can do about it.
std::string lockRefusal(const fs::path& folder, const std::system_error& error) {
    return "The saved game in " + quotedName(folder.string()) +
           " cannot be kept from a second game: the folder cannot be opened (" + error.code().message() +
           "). Let this user read it, and start again.";
}

/// What would let the game save after a failure of this kind, for a player who cannot see the folder's insides.
std::string whatWouldLetItSave(const std::error_code& error) {
    using enum std::errc;
    if (error == permission_denied || error == operation_not_permitted)
        return "Let this user write to that folder";
    if (error == no_space_on_device || error == file_too_large || error.value() == EDQUOT)
        return "Free some space on its disk";
    if (error == read_only_file_system)
        return "Put the folder on a disk that can be written to";
    if (error == not_a_directory || error == file_exists)
        return "Move away the file that stands in the way of the folder";
    if (error == is_a_directory || error == directory_not_empty)
        return "Move away the folder that stands in the way of the save";
    if (error == device_or_resource_busy)
        return "Close the other game that uses it";
    return "Check that its disk works and that this user may write there";
}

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

/// What belongs under a key, in a few words.
std::string whatBelongs(const Settings::Requirement& requirement) {
    using Limits = std::numeric_limits<int>;
    if (std::holds_alternative<bool>(requirement.standIn))
        return "true or false";
    if (requirement.highest != Limits::max())
        return "a whole number from " + std::to_string(requirement.lowest) + " to " +
               std::to_string(requirement.highest);
    if (requirement.lowest != Limits::min())
        return "a whole number from " + std::to_string(requirement.lowest) + " up";
    return "a whole number";
}

/// A number too large for a double is refused by the parser, and the whole file with it. Where the file writes one,
/// the parser is given this in its place: the largest number that there is, written as no writer of numbers writes it.
constexpr std::string_view largestNumber = "17976931348623157e292";

/// Whether `token` is a number as JSON writes one.
bool isJsonNumber(std::string_view token) {
    const auto digits = [&](std::size_t at) {
        std::size_t end = at;
        while (end < token.size() && token[end] >= '0' && token[end] <= '9')
            ++end;
        return end;
    };
    std::size_t at = !token.empty() && token[0] == '-' ? 1 : 0;
    const std::size_t whole = digits(at);
    if (whole == at || (token[at] == '0' && whole > at + 1))
        return false;
    at = whole;
    if (at < token.size() && token[at] == '.') {
        if (digits(at + 1) == at + 1)
            return false;
        at = digits(at + 1);
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (digits(at) == at)
            return false;
        at = digits(at);
    }
    return at == token.size();
}

/// JSON text that the parser can read whole, and the numbers past a double that it held, in their order.
struct Readable {
    std::string text;
    std::vector<std::string> tooLarge;
};

/// Puts `largestNumber`, of the same sign, in the place of each number that no double holds, outside strings.
Readable readable(std::string_view bytes) {
    Readable result;
    result.text.reserve(bytes.size());
    const auto isPartOfNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    bool inString = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (inString || c == '"' || !(c == '-' || (c >= '0' && c <= '9'))) {
            result.text += c;
            ++at;
            if (inString && c == '\\' && at < bytes.size())
                result.text += bytes[at++];
            else if (c == '"')
                inString = !inString;
            continue;
        }
        std::size_t end = at + 1;
        while (end < bytes.size() && isPartOfNumber(bytes[end]))
            ++end;
        const std::string token(bytes.substr(at, end - at));
        at = end;
        if (isJsonNumber(token) && std::isinf(std::strtod(token.c_str(), nullptr))) {
            result.text += token[0] == '-' ? "-" : "";
            result.text += largestNumber;
            result.tooLarge.push_back(token);
        } else {
            result.text += token;
        }
    }
    return result;
}

/// A value that the store keeps as text, which may hold a number past a double.
nlohmann::json parsedWithin(std::string_view text) {
    return nlohmann::json::parse(readable(text).text);
}

/// Builds the file's JSON as the library does, but keeps the text of each number directly under a key as the file
/// writes it, which the library's own text of it may not be ("1e300" is "1e+300" to it), and gives up on a value
/// nested deeper than ours.
class Reader {
public:
    using Json = nlohmann::json;

    /// `tooLarge` are the numbers that `readable` put `largestNumber` in place of.
    Reader(Json& result, std::vector<std::string> tooLarge)
        : dom_(result, /*allow_exceptions_=*/false), tooLarge_(std::move(tooLarge)) {}

    /// The value under a key of the file's object, as the file writes it.
    std::string written(const std::string& key, const Json& value) const {
        const auto text = numbers_.find(key);
        return value.is_number_float() && text != numbers_.end() ? text->second : value.dump();
    }

    // The library's names for what it reads.
    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        const bool standsIn =
            text.ends_with(largestNumber) && text.size() <= largestNumber.size() + 1 && written_ < tooLarge_.size();
        const std::string& asWritten = standsIn ? tooLarge_[written_++] : text;
        if (depth_ == 1)
            numbers_[key_] = asWritten;
        return dom_.number_float(value, text);
    }
    bool string(std::string& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool key(std::string& name) {
        if (depth_ == 1)
            key_ = name;
        return dom_.key(name);
    }
    // The file's own object is one level more than what a value holds.
    bool start_object(std::size_t elements) { return ++depth_ <= deepestValue + 1 && dom_.start_object(elements); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t elements) { return ++depth_ <= deepestValue + 1 && dom_.start_array(elements); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        return dom_.parse_error(position, token, error);
    }
    // NOLINTEND(readability-identifier-naming)

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::vector<std::string> tooLarge_;
    std::size_t written_ = 0; ///< Of `tooLarge_`, those met so far.
    int depth_ = 0;
    std::string key_;
    std::map<std::string, std::string> numbers_;
};

/// A stored value as the player could find it in the file, cut short where it would fill the screen.
std::string shortened(std::string text) {
    constexpr std::size_t longest = 40;
    if (text.size() > longest)
        text = text.substr(0, longest) + "...";
    return text;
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
    } catch (const std::system_error& error) {
        // With no folder there the first flush tries again. But a folder that is there and cannot be held would
        // let every game in, and all of them overwrite one another's progress.
        if (fs::is_directory(directory_, ignored))
            throw SaveRefused(lockRefusal(directory_, error));
    }
    if (!isFree)
        throw SaveRefused("The saved game in " + quotedName(directory_.string()) +
                          " is in use by another game. Close that one, or wait for it to end, and start again.");
    load();
}

// NOLINTNEXTLINE(bugprone-exception-escape): the JSON library has no cause to throw over values that it read itself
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
    if (const auto other = kept_.find(key); other != kept_.end()) {
        kept_.erase(other);
        dirty_ = true;
    }
    if (const auto other = outside_.find(key); other != outside_.end()) {
        outside_.erase(other);
        dirty_ = true;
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
    if (held != values_.end())
        written = asJson(held->second).dump();
    else if (other != kept_.end())
        written = other->second;
    else if (std::holds_alternative<int>(requirement.standIn) && (requirement.lowest > 0 || requirement.highest < 0))
        // An absent key reads as 0, which this one may not hold. Nothing stray is in the file, so nothing is said.
        return set(key, requirement.standIn);
    else
        return;
    const nlohmann::json stored = parsedWithin(written);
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
        warn("The saved game in %s holds %s under \"%s\", where %s belongs: %s stands in its place.",
             quotedName(directory_.string()).c_str(), shortened(written).c_str(), key.c_str(),
             whatBelongs(requirement).c_str(), asJson(sound).dump().c_str());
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
        warn("The saved game in %s holds %s under \"%s\", where a number belongs: it is read as %s, and left as it is.",
             quotedName(directory_.string()).c_str(), shortened(written).c_str(), key.c_str(),
             asJson(requirement.standIn).dump().c_str());
    }
    kept_.erase(key);
    values_[key] = read;
    outside_[key] = written;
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

void Settings::holdFolderAtPath() {
    if (!lock_) {
        fs::create_directories(directory_);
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
        fs::create_directories(directory_);
        there.emplace(directory_, File::Mode::Folder);
        wasEmpty = true;
    }
    if (there->isSameAs(*lock_))
        return;
    // Moved away, removed or replaced under the game: writing into it would overwrite the progress of a game that
    // holds the new one, or that starts on it later.
    if (!there->tryLock())
        throw TakenByAnother();
    if (wasEmpty) {
        warn("The folder %s was moved away or removed while the game played: the game saves in a new one of that name.",
             quotedName(directory_.string()).c_str());
    } else {
        const bool keepsASave = isPresent(*there, currentName);
        warn("The folder %s was replaced while the game played: the game saves in the one there now%s.",
             quotedName(directory_.string()).c_str(),
             keepsASave ? ", keeping the save found there as the last good one" : "");
    }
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
    if (folder.typeOf(pendingName) == fs::file_type::regular) {
        std::string unreadable;
        pendingIsNewest_ = read(pendingName, unreadable) == Reading::Loaded;
        if (pendingIsNewest_)
            return;
    }
    bool damaged = false;
    bool loaded = false;
    for (const char* name : {currentName, lastGoodName}) {
        if (!isPresent(folder, name))
            continue;
        const Reading reading = read(name, unreadable_);
        loaded = reading == Reading::Loaded;
        if (reading != Reading::Damaged)
            break;
        damaged = true;
        if (setAside(folder, name))
            inTheWay_.emplace_back(name);
    }
    if (!unreadable_.empty()) {
        warn("The saved game in %s cannot be read (%s). It is left as it is, and nothing will be saved until the game "
             "may read it.",
             quotedName(directory_.string()).c_str(), unreadable_.c_str());
        report("The saved game cannot be read", "Let this user read the files in that folder");
    } else if (damaged) {
        warn("The saved game in %s is damaged; starting %s.", quotedName(directory_.string()).c_str(),
             loaded ? "from the last good one" : "afresh");
    }
}

Settings::Reading Settings::read(const std::string& name, std::string& unreadable) {
    std::string bytes;
    try {
        bytes = File(*lock_, name, File::Mode::Read).readAll(largestFile);
    } catch (const std::system_error& error) {
        if (showsNoFileOfOurs(error.code()))
            return Reading::Damaged;
        unreadable = name + ": " + error.code().message();
        return Reading::Unreadable;
    }
    nlohmann::json stored;
    Readable whole = readable(bytes);
    Reader reader(stored, std::move(whole.tooLarge));
    if (!nlohmann::json::sax_parse(whole.text, &reader) || !stored.is_object())
        return Reading::Damaged;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::string, std::less<>> kept;
    for (const auto& [key, value] : stored.items()) {
        // A number that an int cannot hold, as a later version may write under a key of its own, is kept as it
        // stands; the keys of this version are read as their types after (`require`).
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (holdsAnInt(value))
            values[key] = value.get<int>();
        else
            kept[key] = reader.written(key, value);
    }
    values_ = std::move(values);
    kept_ = std::move(kept);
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
    // Saving now would put an empty store where the unread one is; the player was told when it was found.
    if (!unreadable_.empty())
        return false;
    try {
        if (dirty_ && !directory_.empty())
            write();
    } catch (const std::system_error& error) {
        const bool folderWent = lock_ && lock_->isRemoved();
        const std::string failure =
            folderWent ? "the folder was removed as the game saved in it" : failureAt(error, directory_);
        const std::string remedy = folderWent ? "The next save makes it anew" : whatWouldLetItSave(error.code());
        // A full disk would otherwise repeat itself after every level.
        if (!failureReported_)
            warn("The game could not be saved in %s: %s. %s.", quotedName(directory_.string()).c_str(), failure.c_str(),
                 remedy.c_str());
        report(failure, remedy);
        return false;
    }
    dirty_ = failureReported_ = false;
    return true;
}

void Settings::write() {
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : kept_)
        stored[key] = parsedWithin(value);
    for (const auto& [key, value] : values_)
        stored[key] = asJson(value);
    for (const auto& [key, value] : outside_)
        stored[key] = parsedWithin(value);

    holdFolderAtPath();
    // Every file is made, renamed and synced in the folder held, found by the handle that holds it rather than by its
    // name: a folder put under the name meanwhile, another game's, is never written into.
    File& folder = *lock_;

    for (; !inTheWay_.empty(); inTheWay_.pop_back())
        moveAside(folder, inTheWay_.back());

    // The pending file that this store was read from is the only whole copy of the newest save until it stands in
    // the current one's place, and clearing it for this flush's file would leave a kill nothing newer to start from.
    if (pendingIsNewest_) {
        placePending(folder);
        pendingIsNewest_ = false;
    }
    clear(folder, pendingName);
    File pending(folder, pendingName, File::Mode::Replace);
    try {
        pending.write(stored.dump(1) + '\n');
        pending.sync();
    } catch (const std::system_error&) {
        // Cut short, by a full disk as a rule: what it holds is of no use to a start, and would only puzzle the player.
        try {
            folder.remove(pendingName);
        } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch): the failure to save is what is said
        }
        throw;
    }
    placePending(folder);
    folder.sync();
}

} // namespace engine
