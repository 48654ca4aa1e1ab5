// Marks for removal the segments of shared memory that this process made, from the system's list of them.

#include "OwnSegments.h"

#include <fstream>
#include <sstream>
#include <string>

#include <sys/shm.h>
#include <unistd.h>

namespace desktop {

void markOwnSegmentsForRemoval() {
    // A heading, then a segment a line: its key, its id, its permissions, its size, the process that made it, the one
    // that last attached or detached it, the number of attachments, and more.
    std::ifstream listed("/proc/sysvipc/shm");
    std::string line;
    std::getline(listed, line);
    const pid_t self = getpid();
    while (std::getline(listed, line)) {
        std::istringstream fields(line);
        long long key = 0;
        int id = -1;
        unsigned permissions = 0;
        unsigned long long size = 0;
        pid_t madeBy = 0, lastBy = 0;
        unsigned long attachments = 0;
        // Attached, since one that an ended process of the same number left behind is not this one's.
        if (fields >> key >> id >> permissions >> size >> madeBy >> lastBy >> attachments && madeBy == self &&
            attachments > 0)
            shmctl(id, IPC_RMID, nullptr);
    }
}

} // namespace desktop
