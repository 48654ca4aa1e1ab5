// Shares the rows of a frame among the filling threads block by block as each comes free, so that a busy stretch of sky
// or a thread the machine borrows for a moment keeps none of the others waiting.

#include "engine/render/fill/Bands.h"

#include <algorithm>

namespace engine {
namespace {

/// Small enough that the threads finish within a block of each other, large enough that a block's triangles are
/// set up for many rows at once.
constexpr int rowsABlock = 16;

} // namespace

Bands::Bands(int threads) {
    for (int i = 1; i < std::max(1, threads); ++i)
        helpers_.emplace_back([this, index = i - 1] { help(index); });
    sharing_ = static_cast<int>(helpers_.size());
}

void Bands::shareAmong(int threads) {
    sharing_ = std::clamp(threads - 1, 0, static_cast<int>(helpers_.size()));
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
    if (sharing_ == 0 || rows <= rowsABlock) {
        fill(0, rows);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        fill_ = &fill;
        rows_ = rows;
        nextRow_ = 0;
        busy_ = roundSharing_ = sharing_;
        ++round_;
    }
    asked_.notify_all();
    takeBlocks(fill, rows);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    fill_ = nullptr;
}

void Bands::takeBlocks(const std::function<void(int, int)>& fill, int rows) {
    for (int first = nextRow_.fetch_add(rowsABlock); first < rows; first = nextRow_.fetch_add(rowsABlock))
        fill(first, std::min(rows, first + rowsABlock));
}

void Bands::help(int index) {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        asked_.wait(lock, [&] { return closing_ || round_ != seen; });
        if (closing_)
            return;
        seen = round_;
        // A helper left out of the splits sleeps through them.
        if (index >= roundSharing_)
            continue;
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
