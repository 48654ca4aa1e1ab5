#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace engine {

/// A change of one kind that may have to be undone soon after it is made: each time that it is, the next try of it
/// waits twice as long, up to eight times; a try that held long enough takes one of those back. Kept apart for each
/// of `kinds` of the change (each step that a frame grows to), with one try under way at a time.
template <std::size_t kinds>
class HoldOff {
public:
    /// How long to wait before trying a change of `kind`, on top of `wait`.
    int before(std::size_t kind, int wait) const { return wait << givenUp_[kind]; }
    /// The change just made was one of these (`trying`) or not.
    void tried(bool trying) { trying_ = trying; }
    /// The change just made undid the one under way, of `kind`, `soon` after it: it was given up.
    void undid(std::size_t kind, bool soon) {
        if (trying_ && soon)
            givenUp_[kind] = std::min(givenUp_[kind] + 1, longest);
    }
    /// The change under way, of `kind`, has held for long enough.
    void held(std::size_t kind) {
        if (std::exchange(trying_, false))
            givenUp_[kind] = std::max(0, givenUp_[kind] - 1);
    }
    /// What was given up was given up for a scene that is gone.
    void forgetGivenUp() { givenUp_ = {}; }

private:
    /// Enough that a scene that the prediction misjudges does not change its look every few seconds.
    static constexpr int longest = 3;
    std::array<int, kinds> givenUp_{};
    bool trying_ = false;
};

} // namespace engine
