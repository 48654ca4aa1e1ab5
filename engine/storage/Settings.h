// The store of the game's progress: bools and ints by key in one file, in a save folder that it holds for its life.

#pragma once

#include "engine/storage/File.h"
#include "engine/storage/NameLock.h"
#include "engine/storage/SaveRefused.h"
#include "engine/storage/SaveWording.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Bools and ints by key, kept in one file. A key that is absent, or holds the other type, reads as false or 0.
/// Killed at any moment, the store holds the state of this flush or of the one before, and the next start reads the
/// newer of the two if it was written whole. A damaged file, no object of JSON or larger or deeper than ours, is set
/// aside by the first save, never overwritten, and the last good one takes its place; one stray value in a sound file
/// is not damage, and costs only itself (`require`). A file that cannot be read is left as it is, and then nothing is
/// saved. While a store lives, no other can use its folder, nor a folder put in its place under the same name; and it
/// writes only into a folder that it holds. A key that the game does not write, as a later version may under keys that
/// this one does not know, or another program under one that the game only reads, is written back as the file had it,
/// byte for byte.
class Settings {
public:
    using Value = std::variant<bool, int>;

    /// An empty directory keeps the values in memory only. Makes nothing and sets nothing aside: the first save makes
    /// the folder, for this user alone, where it is not there. Throws SaveRefused, with a line for the player, if
    /// another store, in this process or another, holds the folder, or if the folder is there but cannot be
    /// opened to be held.
    explicit Settings(std::filesystem::path directory);
    /// Flushes.
    ~Settings(); // NOLINT(bugprone-exception-escape)
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// Whether the key holds a bool or an int.
    bool holds(std::string_view key) const { return values_.contains(key); }
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    /// Sets the key unless it already holds a value of that type.
    void setDefault(std::string_view key, Value value);
    /// What one key may hold, as the save file is read.
    struct Requirement {
        std::string key;
        /// Gives the key's type, and stands in for a value of no use under it.
        Value standIn;
        /// For an int, the values that it may hold.
        int lowest = std::numeric_limits<int>::min();
        int highest = std::numeric_limits<int>::max();
        /// What stands in for a number above `highest`, where that is not `highest` itself. It is asked once every
        /// requirement without one is met, so that it may read those keys.
        std::function<int(const Settings&)> aboveHighest;
        /// For an int that something outside the game writes, and the game only reads: the file keeps it as it is
        /// written there. A number reads as the nearest int, and one that is not 0 never as 0; true as 1; anything
        /// else as `standIn`. The range is not heeded.
        bool fromOutside = false;
    };

    /// Makes each key of `table` hold a value that it may, and reads the rest of the file as it is. An absent key
    /// stays absent, and reads as false or 0, unless it is an int that may not hold 0: then `standIn` is put there.
    /// True or false, or 0 or 1, under a bool and a whole number from `lowest` to `highest` under an int are read as
    /// the values that they are. Anything else costs only itself, with a line that says what the file holds, as it is
    /// written there, and what stands in for it: for a number out of an int's range, the nearest end of it (or
    /// `aboveHighest`); for another number, the nearest whole one; and otherwise `standIn`. Call it before setting
    /// anything.
    void require(const std::vector<Requirement>& table);

    /// Makes the changes durable, all or none. A failure is reported to the player and returned.
    bool flush();
    /// How often `keepHeld` takes the name's lock files again: often enough that a second game meets the lock within
    /// seconds of its removal, seldom enough to cost nothing, since taking it again is some dozen calls to the system.
    static constexpr std::chrono::seconds renewalPeriod{2};
    /// For the main loop, between ticks, as often as it likes: every `renewalPeriod` it takes the name's lock files
    /// again where they were removed, or their folder was, as a flush does. A level may save nothing for minutes, and a
    /// second game started meanwhile would be let in. Otherwise it costs one reading of the clock. Returns when it is
    /// due next, for a loop that sleeps until then; while the store holds no name, in memory only or let go of, never.
    std::chrono::steady_clock::time_point keepHeld();
    /// Flushes, then lets go of the folder and its name as the store's end does, for a process that ends without
    /// destroying the store: another store may hold them at once. The values stay, in memory only. Returns the flush's.
    bool letGo();
    /// Lets go of the folder and its name as `letGo` does, and writes nothing: for a game that ends before it showed
    /// itself, which leaves the save as its start left it. The values stay, in memory only.
    void letGoUnsaved() {
        directory_.clear();
        lock_.reset();
        name_.reset();
    }
    /// Whether anything has changed since the last flush.
    bool isDirty() const { return dirty_; }

    /// The failures to save that have been reported, a run of failed flushes counting once: what the screen shows.
    int failuresReported() const { return failuresReported_; }
    /// Why the last of them happened, in a few words.
    const std::string& lastFailure() const { return lastFailure_; }
    /// What would let the game save after it, in a few words.
    const std::string& lastRemedy() const { return lastRemedy_; }
    /// Where the values are kept; empty if in memory only.
    const std::filesystem::path& directory() const { return directory_; }

private:
    enum class Reading { Loaded, Damaged, Unreadable };

    /// Holds the folder for the store's life, by a lock on its name and one on the folder itself. False if another
    /// holds either; throws std::system_error.
    bool holdFolder();
    /// Makes sure that the folder held is the one at the store's path, taking the one there in its place if no other
    /// store holds it, and telling the player. Throws std::system_error if it cannot.
    void holdFolderAtPath();
    /// Makes the folder, and those it is in, where they are not there. Throws std::system_error.
    void makeFolder();
    void load();
    /// Says in `unreadable` what could not be read.
    Reading read(const std::string& name, std::string& unreadable);
    void report(const std::string& failure, const std::string& remedy);
    /// Flushes; `next` says whether a save comes after this one, for what a failure tells the player.
    bool save(saveWording::Next next);
    /// The file's bytes, as the JSON library writes an object of ours.
    std::string stored() const;
    /// Writes the file into the folder held. Throws std::system_error.
    void writeInto(File& folder, const std::string& bytes);
    /// Writes into the folder under the store's name, and once more, into the one made anew, where the folder was
    /// removed meanwhile. Throws std::system_error, heldFolder::RemovedAsItSaved where it went again.
    void writeAgainIfTheFolderWent();
    void set(std::string_view key, Value value);
    void meet(const Requirement& requirement);
    void readFromOutside(const Requirement& requirement, const std::string& written, const nlohmann::json& stored);
    template <class T>
    T get(std::string_view key) const;

    std::filesystem::path directory_;
    std::optional<NameLock> name_;
    std::optional<File> lock_;
    std::map<std::string, Value, std::less<>> values_;
    /// The value of each key that the file holds, as the file writes it, until the game sets the key or reads it as
    /// one of its own: written back byte for byte, since the game does not write it.
    std::map<std::string, std::string, std::less<>> kept_;
    std::vector<std::string> inTheWay_; ///< Damaged files in the folder held, for the next save to set aside.
    std::string unreadable_;            ///< What could not be read, while saving would put an empty store in its place.
    /// What the player is to be told of the folder that was taken in the place of the one held, once a save lands.
    std::string folderTaken_;
    std::string lastFailure_;
    std::string lastRemedy_;
    std::chrono::steady_clock::time_point nextRenewal_{};
    int failuresReported_ = 0;
    bool dirty_ = false;
    bool failureReported_ = false;
    bool pendingIsNewest_ = false; ///< Read from a flush that a kill cut short before its pending file took its place.
};

} // namespace engine
