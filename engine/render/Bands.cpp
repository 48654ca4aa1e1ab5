/*
 * Shares a picture's rows between the caller and sleeping helper threads, which all claim blocks
 * from one counter; calls to split must not overlap, as they share that counter and the round's
 * state.
 */
#include "engine/render/Bands.h"

#include <algorithm>

namespace engine {
namespace {

/// Small enough that the threads finish within a block of each other, large enough that a block's triangles are
/// set up for many rows at once.
constexpr int rowsABlock = 16;

} // namespace

Bands::Bands(int threads) {
    for (int i = 1; i < std::max(1, threads); ++i)
        helpers_.emplace_back([this] { help(); });
}

Bands::~Bands() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    asked_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void Bands::split(int rows, const std::function<void(int, int)>& fill) {
    if (helpers_.empty() || rows <= rowsABlock) {
        fill(0, rows);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        fill_ = &fill;
        rows_ = rows;
        nextRow_ = 0;
        // Counts helpers that will find no block left too, so the wait below outlasts every use of
        // `fill`.
        busy_ = static_cast<int>(helpers_.size());
        ++round_;
    }
    asked_.notify_all();
    takeBlocks(fill, rows);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    fill_ = nullptr;
}

void Bands::takeBlocks(const std::function<void(int, int)>& fill, int rows) {
    // With 40 rows the claims give 0 to 16, 16 to 32 and 32 to 40; the next starts at 48 and ends
    // the loop.
    for (int first = nextRow_.fetch_add(rowsABlock); first < rows; first = nextRow_.fetch_add(rowsABlock))
        fill(first, std::min(rows, first + rowsABlock));
}

void Bands::help() {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        // Comparing rounds catches a call announced before this helper waited, and ignores
        // spurious wakes.
        asked_.wait(lock, [&] { return closing_ || round_ != seen; });
        if (closing_)
            return;
        seen = round_;
        const std::function<void(int, int)>& fill = *fill_;
        const int rows = rows_;
        lock.unlock();
        takeBlocks(fill, rows);
        lock.lock();
        if (--busy_ == 0)
            done_.notify_one();
    }
}

} // namespace engine
