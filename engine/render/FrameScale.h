#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>

namespace engine {

/// Chooses the share of the window's side that frames are drawn at, then laid over the window filtered, by what they
/// cost on this machine: at the window's own pixels while frames keep their pace, a step fewer while they take too
/// much of their time, and a step back once their time says that the larger frame would keep pace too. A graphics
/// chip keeps pace at any size, and draws at the window's pixels.
class FrameScale {
public:
    /// A frame between two steps costs about as much as the larger: laying it over the window costs about a filtered
    /// window whatever its size.
    static constexpr std::array steps{1.0f, 0.75f, 0.5f};

    explicit FrameScale(bool drawsInSoftware) : adapts_(drawsInSoftware) {}

    float scale() const { return steps[step_]; }
    /// Notes that a frame was `busy` of the `period` that it had, from its events to its present; true where that
    /// changes the scale.
    bool frameTook(std::chrono::duration<double> busy, std::chrono::duration<double> period);

private:
    bool adapts_;
    std::size_t step_ = 0;
    /// Shares of their period, of the frames since the scale last changed, the newest last; no more than are judged.
    std::deque<double> busy_;
    int sinceChange_ = 0;
};

} // namespace engine
