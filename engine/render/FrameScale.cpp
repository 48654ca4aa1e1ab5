#include "engine/render/FrameScale.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

/// With fewer threads than this, a rasteriser is given a smaller frame to fill. The busiest levels took up to 38 ms of
/// CPU a frame at full scale on two threads, 19 on each, more than a frame's 16.7; on three, 28 to 32, 9 to 11 on each.
constexpr int fewestThreadsAtFullScale = 3;
/// A quarter of the pixels. On two threads it roughly halved the busiest levels' CPU a frame, where 0.7 took off a
/// quarter and 0.6 two fifths, since the frame's lay over the window costs about a filtered window whatever the scale
/// (docs/performance.md).
constexpr float scaleWithFewThreads = 0.5f;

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

int rasteriserThreadsStarted(const char* setting, int cores) {
    int threads = cores > 1 ? cores : 0;
    if (setting && *setting) {
        // Read as the driver reads it: a number in any base that C reads, what follows it ignored, and a negative
        // one taken for a huge count, as the driver keeps it unsigned.
        char* end = nullptr;
        const long asked = std::strtol(setting, &end, 0);
        if (end != setting)
            threads =
                asked < 0 ? mostRasteriserThreads : static_cast<int>(std::min<long>(asked, mostRasteriserThreads));
    }
    return std::clamp(threads, 0, mostRasteriserThreads);
}

int rasteriserThreadsFilling(int started, int usableCores) {
    return std::max(1, std::min(started, usableCores));
}

int coresByAffinity() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof(allowed), &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : static_cast<int>(std::thread::hardware_concurrency());
    return std::max(cores, 1);
}

int usableCores() {
    const int cores = coresByAffinity();
    const std::optional<int> quota = coresOfQuota();
    return quota ? std::clamp(*quota, 1, cores) : cores;
}

float frameScaleFor(bool drawsInSoftware, int rasteriserThreads) {
    return drawsInSoftware && rasteriserThreads < fewestThreadsAtFullScale ? scaleWithFewThreads : 1.0f;
}

} // namespace engine
