// Marks for removal the segments of shared memory that this process made and holds, from its own list of mappings.

#include "OwnSegments.h"

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/shm.h>
#include <unistd.h>

namespace desktop {

void markOwnSegmentsForRemoval() {
    // A mapping a line: its addresses, permissions, offset, device, inode and path. A segment of shared memory that the
    // process holds is named "/SYSV" and its key, and its inode is the segment's id. The process's own mappings alone
    // are read, not every segment of the system's: one that another program made is left alone however it is
    // numbered, and so is one that an ended process of this one's number left behind.
    std::ifstream mapped("/proc/self/maps");
    std::string line;
    const pid_t self = getpid();
    while (std::getline(mapped, line)) {
        std::istringstream fields(line);
        std::string addresses, permissions, offset, device, path;
        unsigned long inode = 0;
        if (!(fields >> addresses >> permissions >> offset >> device >> inode >> path) || !path.starts_with("/SYSV") ||
            inode > INT_MAX)
            continue;
        // Held by this process, and made by it, not one that it was given.
        const int id = static_cast<int>(inode);
        shmid_ds segment{};
        if (shmctl(id, IPC_STAT, &segment) == 0 && segment.shm_cpid == self)
            shmctl(id, IPC_RMID, nullptr);
    }
}

} // namespace desktop
