// How many cores the game fills its frames on: no more than it may run on or than its control group's quota of time
// pays for, so that it never starts threads that would only wait their turn.

#include "engine/Cores.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace engine {
namespace {

/// The kernel's files that tell a process its control group and that group's quota, laid out below a folder of a
/// test's own as they lie below "/".
class CoresTest : public testing::Test {
protected:
    void lay(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) {
            const std::filesystem::path file = root.path() / name;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
    }

    TemporaryFolder root;
};

constexpr const char* unifiedGroup = "0::/user.slice/game.scope\n";
constexpr const char* unifiedQuota = "sys/fs/cgroup/user.slice/game.scope/cpu.max";
constexpr const char* parentQuota = "sys/fs/cgroup/user.slice/cpu.max";
// A process in the older hierarchy belongs to a group of each controller.
constexpr const char* olderGroups = "12:cpu,cpuacct:/\n4:memory:/\n1:name=systemd:/init.scope\n";
constexpr const char* olderQuota = "sys/fs/cgroup/cpu/cpu.cfs_quota_us";
constexpr const char* olderPeriod = "sys/fs/cgroup/cpu/cpu.cfs_period_us";

TEST_F(CoresTest, AQuotaOfTimeCountsAsTheCoresThatItFillsRoundedUp) {
    const struct {
        const char* what;
        std::map<std::string, std::string> files;
        std::optional<int> cores;
    } cases[] = {
        {"no group's files", {}, std::nullopt},
        {"unified, no quota", {{"proc/self/cgroup", unifiedGroup}, {unifiedQuota, "max 100000\n"}}, std::nullopt},
        {"unified, a core and a half", {{"proc/self/cgroup", unifiedGroup}, {unifiedQuota, "150000 100000\n"}}, 2},
        {"unified, two cores", {{"proc/self/cgroup", unifiedGroup}, {unifiedQuota, "200000 100000\n"}}, 2},
        {"unified, a tenth of a core", {{"proc/self/cgroup", unifiedGroup}, {unifiedQuota, "5000 50000\n"}}, 1},
        {"unified, at the root", {{"proc/self/cgroup", "0::/\n"}, {"sys/fs/cgroup/cpu.max", "300000 100000\n"}}, 3},
        // A slice sized for two cores holds the scope in it to two, whatever the scope's own says.
        {"unified, two cores on the parent, none on the group",
         {{"proc/self/cgroup", unifiedGroup}, {unifiedQuota, "max 100000\n"}, {parentQuota, "200000 100000\n"}},
         2},
        {"unified, the least of the group's, its parent's and the root's",
         {{"proc/self/cgroup", unifiedGroup},
          {unifiedQuota, "300000 100000\n"},
          {parentQuota, "max 100000\n"},
          {"sys/fs/cgroup/cpu.max", "500000 100000\n"}},
         3},
        {"unified, a parent's less than the group's",
         {{"proc/self/cgroup", unifiedGroup}, {unifiedQuota, "300000 100000\n"}, {parentQuota, "100000 100000\n"}},
         1},
        {"older, no quota",
         {{"proc/self/cgroup", olderGroups}, {olderQuota, "-1\n"}, {olderPeriod, "100000\n"}},
         std::nullopt},
        {"older, two and a half cores",
         {{"proc/self/cgroup", olderGroups}, {olderQuota, "250000\n"}, {olderPeriod, "100000\n"}},
         3},
        {"older, with no period", {{"proc/self/cgroup", olderGroups}, {olderQuota, "250000\n"}}, std::nullopt},
        // A system that mounts both keeps the controllers in one or the other: the unified group has no cpu.max.
        {"both, the quota in the older",
         {{"proc/self/cgroup", std::string(olderGroups) + unifiedGroup},
          {olderQuota, "400000\n"},
          {olderPeriod, "100000\n"}},
         4},
    };
    for (const auto& [what, files, cores] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(root.path() / "proc");
        std::filesystem::remove_all(root.path() / "sys");
        lay(files);
        EXPECT_EQ(coresOfQuota(root.path()), cores);
    }
}

TEST_F(CoresTest, TheUsableCoresAreTheAffinitysFewerWhereTheQuotaAllowsFewer) {
    // The tests may run under a quota of their own, which these files stand in for.
    const int allowed = coresByAffinity();
    ASSERT_GE(allowed, 1);
    lay({{"proc/self/cgroup", unifiedGroup}, {unifiedQuota, "max 100000\n"}});
    EXPECT_EQ(usableCores(root.path()), allowed);
    lay({{unifiedQuota, "50000 100000\n"}});
    EXPECT_EQ(usableCores(root.path()), 1);
    lay({{unifiedQuota, "100000000 100000\n"}});
    EXPECT_EQ(usableCores(root.path()), allowed) << "a quota of a thousand cores";
    if (allowed > 1) {
        lay({{unifiedQuota, "150000 100000\n"}});
        EXPECT_EQ(usableCores(root.path()), 2);
    }
}

} // namespace
} // namespace engine
