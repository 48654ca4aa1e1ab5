// The lock on a save's name, tried with games in processes and network namespaces of their own, and with lock folders
// that another user spoils.

#include "engine/storage/NameLock.h"

#include "support/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A user that is not this one, whose folders only root can make.
constexpr uid_t anotherUser = 65534;

class NameLockTest : public testing::Test {
protected:
    NameLockTest() { reset(); }

    /// The places as they are on a machine where nothing is amiss: /tmp's, the runtime folder and the home.
    void reset() {
        for (const fs::path& folder : {tmp, run, home}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            chmod(folder.c_str(), 0700);
        }
        chmod(tmp.c_str(), 01777);
    }

    static std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            names.push_back(entry.path().filename());
        return names;
    }

    /// What the player is told while `action` runs.
    static std::string said(auto action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    /// A second game's lock on `folder`, taken in a process of its own in a network namespace of its own, as a
    /// sandbox that cuts the network starts a game: 'h' held, 'r' refused, 'n' no namespace could be made here.
    char fromAnotherNetwork(const fs::path& folder) const {
        const pid_t child = fork();
        if (child == 0) {
            char outcome = 'n';
            if (unshare(CLONE_NEWNET) == 0) {
                const NameLock second(folder, places);
                outcome = second.isHeld() ? 'h' : 'r';
            }
            _exit(outcome);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? static_cast<char>(WEXITSTATUS(status)) : 'x';
    }

    TemporaryFolder temporary;
    const fs::path save = temporary.path() / "save";
    const fs::path tmp = temporary.path() / "tmp";
    const fs::path run = temporary.path() / "run";
    const fs::path home = temporary.path() / "home";
    const fs::path shared = tmp / "quorvane-locks";
    const fs::path runtimeLocks = run / "quorvane-locks";
    const fs::path dataLocks = home / ".local/share/quorvane-locks";
    const NameLock::Places places{.shared = {tmp, "quorvane-locks"},
                                  .own = {{run, "quorvane-locks"}, {home, ".local/share/quorvane-locks"}}};
};

/// Makes a folder, gives it to `owner` and sets its mode; false if this user cannot give it away.
bool madeFolder(const fs::path& folder, mode_t mode, uid_t owner) {
    fs::create_directories(folder);
    return chown(folder.c_str(), owner, static_cast<gid_t>(-1)) == 0 && chmod(folder.c_str(), mode) == 0;
}

TEST_F(NameLockTest, ALockFolderThatIsNotThisUsersAloneGivesWayToAFolderOfTheirOwn) {
    const fs::path mine = temporary.path() / "mine"; // where a link that another user makes may lead
    const auto squatted = [&](mode_t mode, uid_t owner) {
        return [=, this] { return madeFolder(shared, mode, owner); };
    };
    const auto squattedAndRuntime = [&](const std::function<bool()>& runtime) {
        return [=, this] { return madeFolder(shared, 0770, geteuid()) && runtime(); };
    };
    struct Case {
        const char* what;
        std::function<bool()> spoil; ///< False if it cannot be done by this user.
        fs::path lockedIn;           ///< Empty where no place can be had.
        bool removedInPlay = false;  ///< The other user removes their folder after the lock is taken.
    };
    const Case cases[] = {
        {"another user's folder", squatted(0700, anotherUser), runtimeLocks},
        {"another user's folder that all may write in", squatted(0777, anotherUser), runtimeLocks},
        {"another user's folder, removed while the name is held", squatted(0700, anotherUser), runtimeLocks, true},
        {"this user's folder that its group may write in", squatted(0770, geteuid()), runtimeLocks},
        {"a link to a folder of this user's",
         [&] { return madeFolder(mine, 0700, geteuid()) && symlink(mine.c_str(), shared.c_str()) == 0; }, runtimeLocks},
        {"a file", [&] { return close(creat(shared.c_str(), 0600)) == 0; }, runtimeLocks},
        {"a FIFO", [&] { return mkfifo(shared.c_str(), 0600) == 0; }, runtimeLocks},
        {"and a runtime folder that others may write in",
         squattedAndRuntime([&] { return chmod(run.c_str(), 0777) == 0; }), dataLocks},
        {"and another user's runtime folder", squattedAndRuntime([&] { return madeFolder(run, 0700, anotherUser); }),
         dataLocks},
        {"and a runtime folder that is a link", squattedAndRuntime([&] {
             fs::remove_all(run);
             return madeFolder(mine, 0700, geteuid()) && symlink(mine.c_str(), run.c_str()) == 0;
         }),
         dataLocks},
        {"and nowhere of this user's own",
         squattedAndRuntime([&] {
             fs::remove_all(home);
             return chmod(run.c_str(), 0777) == 0;
         }),
         {}},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.what);
        reset();
        fs::remove_all(mine);
        if (!fixture.spoil()) {
            std::cout << "not tried, since this user cannot give a folder to another: " << fixture.what << '\n';
            continue;
        }
        std::optional<NameLock> first;
        const std::string told = said([&] { first.emplace(save, places); });
        ASSERT_TRUE(first->isHeld());
        EXPECT_THAT(namesIn(mine), testing::IsEmpty()) << "a lock file was made where the link leads";
        if (fixture.lockedIn.empty()) {
            EXPECT_THAT(told, HasSubstr("A second game on \"" + save.string() +
                                        "\" in another network namespace will not be refused"));
        } else {
            EXPECT_EQ(told, "");
            EXPECT_THAT(namesIn(fixture.lockedIn), testing::SizeIs(1));
        }
        // What the other user may do in a folder that is theirs, or where they may write: empty it, or remove it, so
        // that the second game finds the shared place free.
        std::error_code ignored;
        for (const std::string& name : namesIn(shared))
            fs::remove(shared / name, ignored);
        if (fixture.removedInPlay)
            fs::remove(shared);
        const char second = fromAnotherNetwork(save);
        if (second == 'n') {
            std::cout << "not tried from another network namespace, since this process may not make one\n";
        } else {
            EXPECT_EQ(second, fixture.lockedIn.empty() ? 'h' : 'r');
        }
        first.reset();
        EXPECT_FALSE(fs::exists(runtimeLocks)) << "the lock folder in the runtime folder stayed";
        EXPECT_THAT(namesIn(home), testing::IsEmpty()) << "what was made in the home for the lock files stayed";
    }
}

TEST_F(NameLockTest, ARuntimeFolderIsUsedOnlyWhereItIsNamedInFull) {
    const char* const before = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    // A relative name would be another folder from each folder that a game starts in.
    for (const auto& [named, isUsed] : {std::pair{"/run/user/1000", true}, {"run/user/1000", false}, {"", false}}) {
        SCOPED_TRACE(named);
        setenv("XDG_RUNTIME_DIR", named, 1);
        const NameLock::Places places = NameLock::Places::ofThisUser();
        EXPECT_EQ(std::ranges::count(places.own, fs::path(named), &NameLock::Place::base), isUsed ? 1 : 0);
    }
    if (kept)
        setenv("XDG_RUNTIME_DIR", kept->c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

// A sandbox that maps the player to another user, as `unshare -r` maps them to root, still shares /tmp and the home
// with the player's other games, and has to meet them there.
TEST_F(NameLockTest, AGameInASandboxThatMapsThePlayerToAnotherUserIsRefused) {
    const NameLock first(save);
    ASSERT_TRUE(first.isHeld());
    const uid_t player = geteuid();
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("XDG_RUNTIME_DIR"); // a place that both would find by their environment alone
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
            _exit('n');
        const std::string map = std::to_string(player == 0 ? 1000 : 0) + ' ' + std::to_string(player) + " 1\n";
        const int file = open("/proc/self/uid_map", O_WRONLY | O_CLOEXEC);
        if (file < 0 || write(file, map.data(), map.size()) != static_cast<ssize_t>(map.size()))
            _exit('n');
        close(file);
        _exit(NameLock(save).isHeld() ? 'h' : 'r');
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 'n')
        GTEST_SKIP() << "this process may not make a user namespace";
    EXPECT_EQ(WEXITSTATUS(status), 'r');
}

TEST_F(NameLockTest, ALockFileRemovedWhileItIsHeldIsTakenAgainAtTheNextSave) {
    struct Case {
        const char* what;
        std::function<bool()> remove; ///< False if it cannot be done by this user.
    };
    const Case cases[] = {
        {"the lock file removed",
         [&] {
             for (const std::string& name : namesIn(shared))
                 fs::remove(shared / name);
             return true;
         }},
        {"its folder removed", [&] { return fs::remove_all(shared) > 0; }},
        {"its folder replaced",
         [&] {
             fs::rename(shared, tmp / "moved");
             return madeFolder(shared, 0700, geteuid());
         }},
        {"its folder removed, and its name then taken by another user",
         [&] { return fs::remove_all(shared) > 0 && madeFolder(shared, 0777, anotherUser); }},
    };
    for (const Case& fixture : cases) {
        SCOPED_TRACE(fixture.what);
        reset();
        NameLock first(save, places);
        ASSERT_TRUE(first.isHeld());
        if (!fixture.remove()) {
            std::cout << "not tried, since this user cannot give a folder to another: " << fixture.what << '\n';
            continue;
        }
        first.renew();
        const char second = fromAnotherNetwork(save);
        if (second == 'n')
            GTEST_SKIP() << "this process may not make a network namespace";
        EXPECT_EQ(second, 'r');
    }
}

TEST_F(NameLockTest, TheLockFolderKeepsOnlyTheFilesOfGamesThatPlay) {
    // Games killed on names of their own leave their files, which no game on another name would take.
    std::vector<pid_t> killed;
    for (int game = 0; game < 3; ++game) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            const NameLock lock(save.string() + std::to_string(game), places);
            std::ignore = write(ready[1], "h", 1);
            pause();
            _exit(0);
        }
        char held = 0;
        ASSERT_EQ(read(ready[0], &held, 1), 1);
        close(ready[0]);
        close(ready[1]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_THAT(namesIn(shared), testing::SizeIs(3));
    std::optional<NameLock> one(std::in_place, save, places);
    const NameLock other(temporary.path() / "other", places);
    one->release();
    one->release(); // as the game lets go when its display is lost, and again as it ends
    EXPECT_FALSE(one->isHeld());
    EXPECT_THAT(namesIn(shared), testing::SizeIs(1)) << "what the games let go of, or left, is there still";
    EXPECT_TRUE(NameLock(save, places).isHeld()) << "the name that was let go is not free";
    one.reset();
    EXPECT_THAT(namesIn(shared), testing::SizeIs(1));
}

TEST_F(NameLockTest, AGameThatStartsAsAnotherClearsAKilledGamesFileIsNotRefused) {
    // Another game on another name takes and lets go of its name over and over, and each time removes the files that
    // killed games left, holding each for as long as that takes.
    const pid_t clearing = fork();
    if (clearing == 0) {
        for (;;)
            NameLock(temporary.path() / "other", places).release();
    }
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t killed = fork();
        if (killed == 0) {
            const NameLock lock(save, places);
            _exit(0); // as a killed game ends: its file stays
        }
        waitpid(killed, nullptr, 0);
        refused += NameLock(save, places).isHeld() ? 0 : 1;
    }
    kill(clearing, SIGKILL);
    waitpid(clearing, nullptr, 0);
    EXPECT_EQ(refused, 0) << "games were told that the name was another's, where no game played on it";
}

TEST_F(NameLockTest, OneGameAtATimeHoldsANameThatGamesInOtherNetworksTakeAndLetGoOverAndOver) {
    // Shared by the processes: how many hold the name now, and how often more than one did.
    auto* counts =
        static_cast<int*>(mmap(nullptr, 2 * sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(counts, MAP_FAILED);
    std::atomic_ref<int> holding(counts[0]);
    std::atomic_ref<int> together(counts[1]);
    std::vector<pid_t> games;
    for (int game = 0; game < 8; ++game) {
        const pid_t child = fork();
        if (child == 0) {
            if (unshare(CLONE_NEWNET) != 0)
                _exit(77);
            for (int round = 0; round < 2000; ++round) {
                const NameLock lock(save, places);
                if (!lock.isHeld())
                    continue;
                if (holding.fetch_add(1) != 0)
                    together.fetch_add(1);
                sched_yield();
                holding.fetch_sub(1);
            }
            _exit(0);
        }
        games.push_back(child);
    }
    bool skipped = false;
    for (const pid_t game : games) {
        int status = 0;
        waitpid(game, &status, 0);
        skipped = skipped || (WIFEXITED(status) && WEXITSTATUS(status) == 77);
    }
    const int overlaps = together.load();
    munmap(counts, 2 * sizeof(int));
    if (skipped)
        GTEST_SKIP() << "this process may not make a network namespace";
    EXPECT_EQ(overlaps, 0) << "two games held the name at once";
    EXPECT_FALSE(fs::exists(shared)) << "the games left their lock files";
}

} // namespace
} // namespace engine
