#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Fills the rows of a picture on several threads at once, each a band of them: the thread that asks takes the
/// first band, and the call returns when every band is done. The helpers sleep in between.
class Bands {
public:
    /// With `threads` in all, the caller's among them; one runs everything on the caller's thread.
    /// Neither copied nor moved, as its mutex is not: its helpers hold on to it.
    explicit Bands(int threads);
    ~Bands();

    int threads() const { return static_cast<int>(helpers_.size()) + 1; }
    /// Calls `fill(first, last)` for bands that together cover the rows from 0 to `rows`, each once.
    void split(int rows, const std::function<void(int first, int last)>& fill);

private:
    void help(int index);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable asked_, done_;
    const std::function<void(int, int)>* fill_ = nullptr;
    int rows_ = 0;
    unsigned round_ = 0; ///< Counts the calls, so that a helper takes each once.
    int busy_ = 0;
    bool closing_ = false;
};

} // namespace engine
