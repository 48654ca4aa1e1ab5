#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The cores that this process's affinity lets it run on (as `taskset` sets it), at least one.
int coresByAffinity();

/// The time that the process's control group may spend, as a container's limit on processors gives it, in cores
/// rounded up: the least quota of its group and of every group above it, since each bounds those below; none where
/// no group has one. Read from `proc/self/cgroup` and `sys/fs/cgroup` below `root`, in the unified hierarchy
/// (`cpu.max`) and the older one (`cpu/cpu.cfs_quota_us` and `cpu.cfs_period_us`). A test points `root` at files of
/// its own.
std::optional<int> coresOfQuota(const std::filesystem::path& root = "/");

/// The cores that this process may run on: those that its affinity allows, fewer where its group's quota of time
/// allows fewer, and at least one.
int usableCores(const std::filesystem::path& root = "/");

} // namespace engine
