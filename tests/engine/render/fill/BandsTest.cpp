// A frame's rows shared out among the filling threads: each row filled exactly once however many threads take part,
// and no more threads than the machine's cores repay.

#include "engine/render/fill/Bands.h"
#include "engine/render/fill/FillingThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(BandsTest, EachRowIsFilledOnceOnAsManyThreadsAsAsked) {
    // Each round shares the rows among another number of the threads, from one to more than there are, so that a
    // helper left out sleeps through some splits and takes part in the next.
    for (const int threads : {1, 2, 3, 5})
        for (const int rows : {0, 1, 2, 4, 17, 960}) {
            Bands bands(threads);
            std::vector<std::atomic<int>> filled(rows);
            for (int round = 0; round < 6; ++round) {
                const int asked = round % (threads + 1) + 1;
                const int sharing = std::min(asked, threads);
                bands.shareAmong(asked);
                EXPECT_EQ(bands.sharedAmong(), sharing) << asked << " asked of " << threads << " threads";
                std::mutex mutex;
                std::condition_variable arrived;
                std::set<std::thread::id> filling;
                bands.split(rows, [&](int first, int last) {
                    std::unique_lock lock(mutex);
                    const bool firstBlock = filling.insert(std::this_thread::get_id()).second;
                    arrived.notify_all();
                    // A thread's first block waits for the others that share the split, so that each finds blocks
                    // left to take however late a busy machine wakes it; one that never comes ends the wait.
                    if (firstBlock && rows == 960)
                        arrived.wait_for(lock, std::chrono::seconds(2),
                                         [&] { return static_cast<int>(filling.size()) >= sharing; });
                    lock.unlock();
                    for (int row = first; row < last; ++row)
                        ++filled[row];
                });
                if (rows == 960)
                    EXPECT_EQ(static_cast<int>(filling.size()), sharing)
                        << "threads that filled, " << asked << " asked of " << threads;
                else
                    EXPECT_LE(static_cast<int>(filling.size()), sharing)
                        << "threads that filled, " << asked << " asked of " << threads;
            }
            for (int row = 0; row < rows; ++row)
                EXPECT_EQ(filled[row], 6) << "row " << row << " of " << rows << " on " << threads << " threads";
        }
}

TEST(FillingThreads, OneForEachCoreUpToWhereAnotherSavesTooLittle) {
    // One core leaves the thread that draws alone; past four, another saves less than a millisecond of a frame.
    for (const auto& [cores, threads] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {15, 4}})
        EXPECT_EQ(fillingThreadsFor(cores), threads) << cores << " cores";
}

} // namespace
} // namespace engine
