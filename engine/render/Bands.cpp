#include "engine/render/Bands.h"

#include <algorithm>

namespace engine {
namespace {

/// Band `index` of `count` over `rows`: as equal as whole rows allow.
std::pair<int, int> band(int index, int count, int rows) {
    return {rows * index / count, rows * (index + 1) / count};
}

} // namespace

Bands::Bands(int threads) {
    for (int i = 1; i < std::max(1, threads); ++i)
        helpers_.emplace_back([this, i] { help(i); });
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
    if (helpers_.empty() || rows < threads()) {
        fill(0, rows);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        fill_ = &fill;
        rows_ = rows;
        busy_ = static_cast<int>(helpers_.size());
        ++round_;
    }
    asked_.notify_all();
    const auto [first, last] = band(0, threads(), rows);
    fill(first, last);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    fill_ = nullptr;
}

void Bands::help(int index) {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        asked_.wait(lock, [&] { return closing_ || round_ != seen; });
        if (closing_)
            return;
        seen = round_;
        const std::function<void(int, int)>& fill = *fill_;
        const auto [first, last] = band(index, threads(), rows_);
        lock.unlock();
        fill(first, last);
        lock.lock();
        if (--busy_ == 0)
            done_.notify_one();
    }
}

} // namespace engine
