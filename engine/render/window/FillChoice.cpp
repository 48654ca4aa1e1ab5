// The window's choice of the scale and the threads that its frames are filled at, from what they cost.

#include "engine/render/window/FillChoice.h"

namespace engine {
namespace {

/// Below this, predicted for the larger frame, it keeps its beat with a tenth of it to spare for a machine that does
/// anything else: frames within their period are shown evenly spaced on the beat, so a larger frame costs no
/// smoothness until it is past it.
constexpr double roomToGrow = 0.9;
/// Fewer threads fill a frame where all but a tenth of the frames would be within this share of their period on them,
/// and none over it, which leaves room for a busier moment than those judged before the frames go late.
constexpr double roomOnFewerThreads = 0.7;
/// Frames judged at a step before it is taken to hold, a minute's at 60 a second. Where another program takes a share
/// of the same cores, the frames' cost follows that share from moment to moment, which a larger frame's prediction from
/// a few seconds of them does not foresee: a larger frame tried every few seconds is given up every few seconds too,
/// and the scale changes where a player sees it. So there, once frames have gone smaller, a larger frame is tried
/// again only after this many frames at the smaller, unless the step that they went from had held first. On a machine
/// of its own a scene grows back after `judgedToGrow`, four seconds, as a heavy moment of its own (a level's beams, a
/// burst) is over.
constexpr int framesToHold = 60 * 60;
/// A larger frame given up within this many frames of being chosen, twenty seconds', did not hold: the next try at
/// that size waits twice as long. Fewer threads hold once they have for as long as it took to choose them.
constexpr int framesGivenUpSoon = 20 * 60;
/// The frames that a larger frame, and fewer threads, are judged by.
constexpr auto judgedToGrow = static_cast<int>(FrameCosts::judgedBeforeLarger);

} // namespace

FillChoice::Change FillChoice::frameTook(const Times& took, std::chrono::duration<double> period) {
    if (!adapts_ || period.count() <= 0 || !costs_.note(took, period))
        return {};
    held();
    const Judged frames = costs_.judge();
    // The window's pixels come first: more threads before a smaller frame, a larger frame before fewer threads.
    if (const std::optional<Change> more = moreThreadsWhereNeeded(frames))
        return *more;
    if (const std::optional<Change> scale = chooseScale(frames))
        return *scale;
    return fewerThreadsWhereRoom(frames);
}

FillChoice::Change FillChoice::scenesChange() {
    if (!adapts_)
        return {};
    // The next scene is judged afresh: what was given up was given up for this one.
    larger_.forgetGivenUp();
    waitBeforeLarger_ = judgedToGrow;
    if (costs_.threads() >= costs_.mostThreads())
        return {};
    // Fewer threads did not fail here: the scene changed.
    fewer_.tried(false);
    return change(costs_.step(), costs_.mostThreads());
}

// The scale.

std::optional<FillChoice::Change> FillChoice::chooseScale(const Judged& frames) {
    const std::size_t step = costs_.step();
    // Smaller as soon as the frames are too busy, to the largest step that they say would be within both their time
    // and the threads', or the smallest.
    if ((frames.tooBusy || costs_.takesTooMuch(frames, step)) && step + 1 < steps.size())
        return change(costs_.largestWithin(frames, step + 1, costs_.threads()), costs_.threads());
    // Larger once four seconds of frames say that the larger would be within both, on all the threads, and they have
    // waited as long as what was given up asks.
    if (step > 0 && costs_.enoughToGrow() && mayGrow() &&
        costs_.busyAt(frames.judged, step - 1, costs_.mostThreads()) < roomToGrow &&
        costs_.workAt(frames.judged, step - 1) < roomToGrow)
        return change(step - 1, costs_.mostThreads());
    return std::nullopt;
}

// The threads.

std::optional<FillChoice::Change> FillChoice::moreThreadsWhereNeeded(const Judged& frames) {
    // All the threads fill frames before any is drawn smaller, and as soon as a frame on fewer is late.
    const int most = costs_.mostThreads();
    if (costs_.threads() < most && (frames.anyOver || costs_.takesTooMuch(frames, costs_.step())))
        return change(costs_.largestWithin(frames, costs_.step(), most), most);
    return std::nullopt;
}

FillChoice::Change FillChoice::fewerThreadsWhereRoom(const Judged& frames) {
    // Only at the window's pixels, once four seconds of frames say so: a smaller frame tries the larger on all the
    // threads.
    if (costs_.step() > 0 || !costs_.enoughToGrow() || !mayTakeFewer())
        return {};
    // As few as would leave room, at once.
    const auto roomOn = [&](int threads) {
        return costs_.busyAt(frames.judged, 0, threads) < roomOnFewerThreads &&
               costs_.busyAt(frames.judged, 0, threads, 0) < FrameCosts::tooBusy;
    };
    int fewer = costs_.threads();
    while (fewer > 1 && roomOn(fewer - 1))
        --fewer;
    return fewer < costs_.threads() ? change(0, fewer) : Change{};
}

// Steadiness.

bool FillChoice::mayGrow() const {
    return costs_.held() >= larger_.before(costs_.step() - 1, waitBeforeLarger_);
}

bool FillChoice::mayTakeFewer() const {
    return costs_.held() >= fewer_.before(0, judgedToGrow);
}

FillChoice::Change FillChoice::change(std::size_t step, int threads) {
    const std::size_t from = costs_.step();
    if (step > from) {
        const int held = costs_.held();
        larger_.undid(from, held < framesGivenUpSoon);
        waitBeforeLarger_ = held >= framesToHold || !costs_.sharesTheCores() ? judgedToGrow : framesToHold;
    }
    if (step != from)
        larger_.tried(step < from);
    if (threads > costs_.threads())
        fewer_.undid(0, true);
    if (threads != costs_.threads())
        fewer_.tried(threads < costs_.threads());
    const Change changed{.scale = step != from, .threads = threads != costs_.threads()};
    costs_.changeTo(step, threads);
    return changed;
}

void FillChoice::held() {
    // Fewer threads that held for as long as it took to choose them have shown that they keep pace; a larger frame
    // that held for `framesToHold` has.
    if (costs_.held() == judgedToGrow)
        fewer_.held(0);
    if (costs_.held() == framesToHold)
        larger_.held(costs_.step());
}

} // namespace engine
