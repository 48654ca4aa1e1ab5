// How many cores the game may really use, for sizing its threads: the affinity it was started with, cut down by any
// processor quota of the control groups that hold it, as a container sets one.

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

namespace {

/// The cores that the quota in `quota` and `period` gives, rounded up; none where either is not a number (a group
/// without a quota says "max", the older hierarchy -1).
std::optional<int> coresOf(long long quota, long long period) {
    if (quota <= 0 || period <= 0)
        return std::nullopt;
    return static_cast<int>((quota + period - 1) / period);
}

std::optional<int> least(std::optional<int> a, std::optional<int> b) {
    return a && b ? std::min(*a, *b) : a ? a : b;
}

} // namespace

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
    // A group's quota bounds every group below it, whatever theirs say: a slice sized for two cores holds the scopes
    // in it to two, with "max" in each. So the least from the process's own group up to the root counts.
    std::optional<int> cores;
    for (std::filesystem::path at = group;; at = at.parent_path()) {
        long long quota = 0, period = 0;
        if (std::ifstream unified(groups / at / "cpu.max"); unified >> quota >> period)
            cores = least(cores, coresOf(quota, period));
        if (at.empty())
            break;
    }
    long long quota = 0, period = 0;
    if (std::ifstream older(groups / "cpu/cpu.cfs_quota_us"); older >> quota)
        std::ifstream(groups / "cpu/cpu.cfs_period_us") >> period;
    return least(cores, coresOf(quota, period));
}

int usableCores(const std::filesystem::path& root) {
    const int cores = coresByAffinity();
    const std::optional<int> quota = coresOfQuota(root);
    return quota ? std::clamp(*quota, 1, cores) : cores;
}

} // namespace engine
