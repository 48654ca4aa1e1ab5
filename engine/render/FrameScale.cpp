#include "engine/render/FrameScale.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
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
