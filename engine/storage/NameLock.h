#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A lock on a folder's name rather than on the folder: while it is held, no other lock is taken on that name, in this
/// process or another of this user on this machine, whatever folder stands under the name, or whether one does. A
/// process in another network namespace is kept out too, unless it also has a /tmp of its own. It goes when it is
/// destroyed or its process ends, however that ends; a process killed leaves an empty file in /tmp, which the next
/// lock on the name takes and removes.
class NameLock {
public:
    /// Holds the lock on the name if it is free: on the name as written, and on the folder that it leads to now, so
    /// that a link and the folder it leads to are one name, and the link stays held when it is pointed elsewhere.
    explicit NameLock(const std::filesystem::path& folder);
    ~NameLock();
    NameLock(const NameLock&) = delete;
    NameLock& operator=(const NameLock&) = delete;

    /// False if another holds the name; true where the system lends no such locks.
    bool isHeld() const { return held_; }

    /// A lock file held, in its folder.
    struct LockFile {
        int folder = -1;
        int file = -1;
        std::string key;
    };

private:
    void release();

    std::vector<int> sockets_;
    std::vector<LockFile> files_;
    bool held_ = false;
};

} // namespace engine
