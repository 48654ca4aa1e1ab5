#include "engine/Cores.h"

#include <sched.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

namespace engine {

int coresByAffinity() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof(allowed), &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : static_cast<int>(std::thread::hardware_concurrency());
    return std::max(cores, 1);
}

std::optional<int> coresOfQuota(const std::filesystem::path& root) {
    // The unified hierarchy names the process's group on a line of its own; the older one keeps the quota of the
    // group that the process sees as its root, as in a container.
    std::string group;
    {
        std::ifstream groups(root / "proc/self/cgroup");
        for (std::string line; std::getline(groups, line);)
            if (line.starts_with("0::"))
                group = line.substr(3);
    }
    while (!group.empty() && group.front() == '/')
        group.erase(0, 1);
    const std::filesystem::path groups = root / "sys/fs/cgroup";
    long long quota = 0, period = 0;
    if (std::ifstream unified(groups / group / "cpu.max"); unified >> quota >> period) {
        // "max" where there is none, which reads as no number.
    } else if (std::ifstream older(groups / "cpu/cpu.cfs_quota_us"); older >> quota) {
        // -1 where there is none.
        std::ifstream(groups / "cpu/cpu.cfs_period_us") >> period;
    }
    if (quota <= 0 || period <= 0)
        return std::nullopt;
    return static_cast<int>((quota + period - 1) / period);
}

int usableCores(const std::filesystem::path& root) {
    const int cores = coresByAffinity();
    const std::optional<int> quota = coresOfQuota(root);
    return quota ? std::clamp(*quota, 1, cores) : cores;
}

} // namespace engine
