// The lock on a save folder's name that keeps a second game off it, in this network namespace or another.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A lock on a folder's name rather than on the folder: while it is held, no other lock is taken on that name, in this
/// process or another of this user on this machine, whatever folder stands under the name, or whether one does. A
/// process in another network namespace is kept out too, unless the two share no folder for lock files that is this
/// user's alone (where this one has none, the game says so in one line). It goes when it is released, destroyed or its
/// process ends, however that ends; a process killed leaves an empty file, which the next lock that lets go removes.
class NameLock {
public:
    /// A folder of lock files, `below` a folder that must be there, made where it is not.
    struct Place {
        std::filesystem::path base;
        std::filesystem::path below;
    };
    /// Where the lock files are kept.
    struct Places {
        /// In a folder that every user may write in, and that every game of this user sees whatever its network
        /// namespace and its environment: used where it is this user's alone.
        Place shared;
        /// In folders of this user's own, which no other user may write in. Games of one user whose environments
        /// differ may see different ones, and another user's folder under `shared`'s name may come and go: a name is
        /// held in each place that can be had, `shared` too.
        std::vector<Place> own;

        /// /tmp/quorvane-<uid>-locks, the uid being the player's outside a user namespace that maps them to another;
        /// in the runtime folder ($XDG_RUNTIME_DIR, a full path) where it is this user's alone, and below the data
        /// folder of the home that the system's user database gives (~/.local/share).
        static Places ofThisUser();
    };

    /// Holds the lock on the name if it is free: on the name as written, and on the folder that it leads to now, so
    /// that a link and the folder it leads to are one name, and the link stays held when it is pointed elsewhere.
    explicit NameLock(const std::filesystem::path& folder, Places places = Places::ofThisUser());
    ~NameLock();
    NameLock(const NameLock&) = delete;
    NameLock& operator=(const NameLock&) = delete;

    /// False if another holds the name, or it was released; true where the system lends no such locks.
    bool isHeld() const { return held_; }

    /// Takes anew each lock file that was removed, or whose folder was removed or replaced, since it was taken, and
    /// takes one in each place where the name belongs now. Call it at each save: a second game after it is refused.
    void renew();
    /// Lets the name go and removes its lock files, those that killed games left, and the folders made for them where
    /// they are empty; again, it does nothing.
    void release();

    /// A lock file held, in its folder.
    struct LockFile {
        std::filesystem::path place;
        int folder = -1;
        int file = -1;
        std::string key;
    };

private:
    /// Holds the name's key in each folder of lock files where it belongs now and is not held yet. False if another
    /// game holds it in one of them.
    bool claimFiles(const std::string& key);
    /// Says once, where no lock file is held, that another network namespace is not kept out.
    void sayIfNoFile();

    Places places_;
    std::string name_;
    std::vector<std::string> keys_;
    std::vector<int> sockets_;
    std::vector<LockFile> files_;
    /// The folders that this lock made for its files, their parents included, in the order made.
    std::vector<std::filesystem::path> made_;
    bool held_ = false;
    /// Another game held the name in a place where this one came to claim it.
    bool taken_ = false;
    bool said_ = false;
};

} // namespace engine
