#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Fills the rows of a picture on several threads at once: each thread, the one that asks among them, takes the next
/// block of rows as it comes free, so that a picture busier in some rows than others, or a thread that the machine
/// lends elsewhere for a moment, keeps none of the others waiting. The call returns when every row is done; the
/// helpers sleep in between.
class Bands {
public:
    /// With `threads` in all, the caller's among them; one runs everything on the caller's thread.
    /// Neither copied nor moved, as its mutex is not: its helpers hold on to it.
    explicit Bands(int threads);
    ~Bands();

    int threads() const { return static_cast<int>(helpers_.size()) + 1; }
    /// How many of them take part in each split from now on, the caller's among them: from 1 to `threads()`. Fewer
    /// threads fill a picture in more time for less of the processor's, where that time is there to spare.
    void shareAmong(int threads);
    int sharedAmong() const { return sharing_ + 1; }
    /// Calls `fill(first, last)` for blocks that together cover the rows from 0 to `rows`, each once.
    void split(int rows, const std::function<void(int first, int last)>& fill);

private:
    void help(int index);
    void takeBlocks(const std::function<void(int, int)>& fill, int rows);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable asked_, done_;
    const std::function<void(int, int)>* fill_ = nullptr;
    int rows_ = 0;
    std::atomic<int> nextRow_ = 0;
    unsigned round_ = 0;   ///< Counts the calls, so that a helper takes each once.
    int sharing_ = 0;      ///< The helpers that take part in the next split: the first so many. The caller's.
    int roundSharing_ = 0; ///< Those that take part in this one.
    int busy_ = 0;
    bool closing_ = false;
};

} // namespace engine
