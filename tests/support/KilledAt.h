#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

/// Runs `work` in a process of its own and ends it with SIGKILL, giving it no chance to tidy up, `delay` after it
/// first reported. `work` is given a `report(int)` to call as it finishes each step. Returns the last number that
/// it reported, or nothing if it never did. A child that returns from `work` ends as a kill would end it.
template <class Work>
std::optional<int> killedAt(std::chrono::microseconds delay, Work work) {
    int reports[2];
    if (pipe(reports) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(reports[0]);
        work([&](int step) {
            if (write(reports[1], &step, sizeof step) != sizeof step)
                _exit(1);
        });
        _exit(0);
    }
    close(reports[1]);
    std::optional<int> last;
    if (int step = 0; child > 0 && read(reports[0], &step, sizeof step) == sizeof step) {
        last = step;
        std::this_thread::sleep_for(delay);
    }
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    for (int step = 0; read(reports[0], &step, sizeof step) == sizeof step;)
        last = step;
    close(reports[0]);
    return last;
}
