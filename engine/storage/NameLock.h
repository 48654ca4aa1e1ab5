#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// A lock on a folder's name rather than on the folder: while it is held, no other lock is taken on that name, in this
/// process or another on this machine (one that shares its network namespace), whatever folder stands under the name,
/// or whether one does. It goes when it is destroyed or its process ends, however that ends, and leaves nothing behind.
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

private:
    void release();

    std::vector<int> sockets_;
    bool held_ = false;
};

} // namespace engine
