#include "engine/render/FrameScale.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <thread>

namespace engine {
namespace {

/// Up to this many threads, a rasteriser is given a smaller frame to fill.
constexpr int fewestThreadsAtFullScale = 3;
/// The scale drawn at with fewer threads.
constexpr float scaleWithFewThreads = 0.7f;

/// Of a quota that the process's group is given, in cores rounded up; none where there is no quota.
std::optional<int> coresOfQuota() {
    std::string group;
    {
        std::ifstream groups("/proc/self/cgroup");
        for (std::string line; std::getline(groups, line);)
            if (line.starts_with("0::"))
                group = line.substr(3);
    }
    if (!group.empty() && group.back() == '/')
        group.pop_back();
    long long quota = 0, period = 0;
    if (std::ifstream unified("/sys/fs/cgroup" + group + "/cpu.max"); unified >> quota >> period) {
        // "max" where there is none, which reads as no number.
    } else if (std::ifstream older("/sys/fs/cgroup/cpu/cpu.cfs_quota_us"); older >> quota) {
        std::ifstream("/sys/fs/cgroup/cpu/cpu.cfs_period_us") >> period;
    }
    if (quota <= 0 || period <= 0)
        return std::nullopt;
    return static_cast<int>((quota + period - 1) / period);
}

} // namespace

int rasteriserThreadsFor(std::optional<std::string_view> setting, int usableCores) {
    if (setting) {
        int threads = 0;
        const auto [end, error] = std::from_chars(setting->data(), setting->data() + setting->size(), threads);
        if (error == std::errc() && end == setting->data() + setting->size() && threads >= 0)
            return std::max(threads, 1);
    }
    return usableCores;
}

int usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int cores = sched_getaffinity(0, sizeof(allowed), &allowed) == 0
                    ? CPU_COUNT(&allowed)
                    : static_cast<int>(std::thread::hardware_concurrency());
    if (const std::optional<int> quota = coresOfQuota(); quota && *quota < cores)
        cores = *quota;
    return std::max(cores, 1);
}

float frameScaleFor(bool drawsInSoftware, int rasteriserThreads) {
    return drawsInSoftware && rasteriserThreads < fewestThreadsAtFullScale ? scaleWithFewThreads : 1.0f;
}

} // namespace engine
