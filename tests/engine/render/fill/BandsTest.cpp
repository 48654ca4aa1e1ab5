#include "engine/render/fill/Bands.h"
#include "engine/render/fill/FillingThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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
                std::set<std::thread::id> filling;
                bands.split(rows, [&](int first, int last) {
                    bool firstBlock = false;
                    {
                        const std::lock_guard lock(mutex);
                        firstBlock = filling.insert(std::this_thread::get_id()).second;
                    }
                    // A thread's first block takes a moment, so that every thread that shares the split finds
                    // blocks left to take.
                    if (firstBlock && rows == 960)
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    // One core leaves the thread that draws alone.
    for (const auto& [cores, threads] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {15, mostFillingThreads}})
        EXPECT_EQ(fillingThreadsFor(cores), threads) << cores << " cores";
}

} // namespace
} // namespace engine
