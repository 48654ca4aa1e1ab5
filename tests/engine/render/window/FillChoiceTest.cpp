// How the window picks the size and threads it fills frames at: smaller only while frames cannot keep pace, back to
// the window's pixels once they can, and never swinging back and forth under another program's load.

#include "engine/render/window/FillChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace engine {
namespace {

using std::chrono::duration;

constexpr duration<double> period{1.0 / 60};

/// What a frame was busy for, how much of that was filling and laying it over the window, its time on the
/// processor, what filling what it hid would take where that shows soon, and of its filling, what it kept sharp at
/// the window's pixels, as shares of its period.
struct Cost {
    double busy, filling, laying = 0, processor = 0, uncovering = 0, keptSharp = 0;
};

/// The scale after `frames` frames, each costing what `cost` gives for its scale and index.
float scaleAfter(FillChoice& scale, int frames, const std::function<Cost(float scale, int frame)>& cost) {
    for (int i = 0; i < frames; ++i) {
        const auto [busy, filling, laying, processor, uncovering, keptSharp] = cost(scale.scale(), i);
        scale.frameTook({period * busy, period * filling, period * keptSharp, period * laying, period * processor,
                         period * uncovering},
                        period);
    }
    return scale.scale();
}

/// A scene whose frames take `fixed` of their period whatever their size, fill for `atFullScale` more at the
/// window's pixels and less with fewer, as a processor fills them (a part for each row, a part for each pixel), and
/// are laid over the window for `copying` at its pixels or `stretching` at fewer.
std::function<Cost(float, int)> scene(double atFullScale, double fixed = 0, double copying = 0, double stretching = 0) {
    return [=](float scale, int) {
        const double filling = atFullScale * std::pow(scale, 1.5);
        const double laying = scale < 1 ? stretching : copying;
        return Cost{fixed + filling + laying, filling, laying};
    };
}

/// Frames filled on the processor, stepped down to the smallest frame by a scene far beyond its time.
FillChoice atHalfTheSide() {
    FillChoice scale(true);
    scaleAfter(scale, 100, scene(4.0));
    EXPECT_EQ(scale.scale(), 0.5f);
    return scale;
}

TEST(FillChoice, AFrameFarBeyondItsTimeStepsAtOnceToWhereItKeepsPace) {
    // Whatever the machine, frames start at the window's pixels; a scene that cannot be filled there in time is late
    // for a few frames after those that settle (a moment, which might have been a burst), not for half a second, and
    // goes to the step that its frames say would keep pace without trying those between.
    // Laid over the window, a smaller frame is stretched, which costs more than the copy at its pixels: 1.3 of a
    // frame at the window's pixels takes 0.84 at three quarters of the side, 1.04 where stretching it costs 0.2.
    struct Case {
        double atFullScale, copying, stretching;
        float settles;
    };
    for (const auto [atFullScale, copying, stretching, settles] :
         {Case{1.2, 0, 0, 0.75f}, Case{4.0, 0, 0, 0.5f}, Case{1.3, 0.05, 0.2, 0.5f}}) {
        FillChoice scale(true);
        ASSERT_EQ(scale.scale(), 1.0f);
        int frames = 0;
        while (scale.scale() == 1.0f && frames < 100) {
            scaleAfter(scale, 1, scene(atFullScale, 0, copying, stretching));
            ++frames;
        }
        EXPECT_LE(frames, 20) << atFullScale << " of a frame";
        // Its first step is the one it settles at.
        EXPECT_EQ(scale.scale(), settles) << atFullScale << " of a frame";
        EXPECT_EQ(scaleAfter(scale, 600, scene(atFullScale, 0, copying, stretching)), settles)
            << atFullScale << " of a frame";
    }
}

TEST(FillChoice, WhatAFrameKeepsSharpIsJudgedAtTheWindowsPixelsAtEveryStep) {
    // 1.2 of a frame all drawn smaller keeps pace at three quarters of the side (0.78); with 0.7 of it kept sharp, it
    // would take 0.5 + 0.7 there, over its period, and only half the side (0.88) keeps pace. Judged as though all of
    // it grew smaller, it would step to three quarters, be late again and step once more.
    const auto keepingSharp = [](double sharp) {
        return [sharp](float scale, int) {
            const double filling = (1.2 - sharp) * std::pow(scale, 1.5) + sharp;
            return Cost{filling, filling, 0, 0, 0, sharp};
        };
    };
    for (const auto& [sharp, settles] : {std::pair{0.0, 0.75f}, std::pair{0.7, 0.5f}}) {
        FillChoice scale(true);
        float first = 1;
        for (int frame = 0; frame < 100 && first == 1; ++frame)
            first = scaleAfter(scale, 1, keepingSharp(sharp));
        EXPECT_EQ(first, settles) << sharp << " kept sharp";
        EXPECT_EQ(scaleAfter(scale, 2000, keepingSharp(sharp)), settles) << sharp << " kept sharp";
    }
}

TEST(FillChoice, FramesThatKeepTheirPaceStayAtTheWindowsPixels) {
    // Nine tenths of the period is on time, and the beat keeps such frames evenly spaced.
    FillChoice scale(true);
    EXPECT_EQ(scaleAfter(scale, 2000, scene(0.9)), 1.0f);
    // One heavy frame in twelve, as a scene's start or a burst of smoke gives.
    EXPECT_EQ(scaleAfter(scale, 2000, [](float, int frame) { return Cost{frame % 12 == 0 ? 2.0 : 0.5, 0}; }), 1.0f);
}

TEST(FillChoice, AHeavyMomentIsSeenThroughAtTheWindowsPixelsButAStutterIsNot) {
    // Where a level's opening ends, its title card fades out over the whole screen and a few frames are heavy. Eight
    // periods of them are over before a smaller frame could spare any, and the scene would stay softer after; longer,
    // they are a stutter that a smaller frame ends: eight frames of three periods each last 0.4 s. A frame on time
    // between heavy ones still takes its period: five of 1.5 periods, every other frame, last 11.5 periods.
    // A stray late frame a third of a second after the moment, within the same half second, makes no stutter of it:
    // frames on time between show what the scene costs. Late frames every third frame or more often are one.
    struct Case {
        int frames, every;
        double busy;
        bool steps;
        int strayAfter = 0;
    };
    for (const auto [frames, every, busy, steps, strayAfter] :
         {Case{4, 1, 2.0, false}, Case{5, 1, 1.6, false}, Case{6, 1, 2.0, true}, Case{8, 1, 3.0, true},
          Case{5, 2, 1.5, true}, Case{5, 3, 1.5, true}, Case{5, 1, 1.5, false, 20}, Case{6, 1, 1.2, false, 19}}) {
        FillChoice scale(true);
        int heavyAtTheWindowsPixels = 0;
        scaleAfter(scale, 100 + frames * every + strayAfter + 1,
                   [&, frames = frames, every = every, busy = busy, strayAfter = strayAfter](float now, int frame) {
                       const bool heavy = frame >= 100 && frame < 100 + frames * every && (frame - 100) % every == 0;
                       const bool stray = strayAfter > 0 && frame == 100 + frames * every + strayAfter - 1;
                       heavyAtTheWindowsPixels += heavy && now == 1.0f ? 1 : 0;
                       return Cost{heavy ? busy : stray ? 1.15 : 0.5, 0.4};
                   });
        EXPECT_EQ(scale.scale() < 1.0f, steps) << frames << " frames of " << busy << " periods, every " << every;
        // And it steps while the stutter lasts, not after.
        if (steps) {
            EXPECT_LT(heavyAtTheWindowsPixels, frames)
                << frames << " frames of " << busy << " periods, every " << every;
        }
    }
}

TEST(FillChoice, ALevelUnderItsTitleCardGoesToTheSizeThatItNeedsBeforeItShows) {
    // The card's frames fill little; as it goes, the level's frames fill what it hid on top. Foreseen a quarter of a
    // second ahead, a level that its frames could not fill in time at the window's pixels is drawn smaller from its
    // first frame; one that they could stays.
    struct Case {
        double hidden;
        float shows;
    };
    for (const auto [hidden, shows] : {Case{1.7, 0.5f}, Case{0.9, 0.75f}, Case{0.4, 1.0f}}) {
        FillChoice scale(true);
        const auto card = [hidden = hidden](float, int frame) {
            return Cost{0.3, 0.2, 0, 0, frame >= 150 ? hidden : 0};
        };
        EXPECT_EQ(scaleAfter(scale, 165, card), shows) << hidden << " of a period hidden";
    }
}

TEST(FillChoice, FramesThatTakeTooLongAreDrawnAStepSmallerUntilTheyKeepPace) {
    struct Case {
        double atFullScale;
        float settles;
    };
    // 1.9 is still too busy at three quarters of the side (1.23).
    for (const auto [atFullScale, settles] : {Case{1.1, 0.75f}, Case{1.25, 0.75f}, Case{1.9, 0.5f}, Case{4.0, 0.5f}}) {
        FillChoice scale(true);
        EXPECT_EQ(scaleAfter(scale, 600, scene(atFullScale)), settles) << atFullScale << " of a frame";
        // And it stays there: the frames do not predict that the larger one would keep pace.
        EXPECT_EQ(scaleAfter(scale, 2000, scene(atFullScale)), settles) << atFullScale << " of a frame";
    }
    // Half a second of busy frames is enough.
    FillChoice scale(true);
    EXPECT_EQ(scaleAfter(scale, 45, scene(1.2)), 0.75f);
}

TEST(FillChoice, FramesFilledOnSeveralThreadsLeaveThemRoom) {
    // 0.8 of a frame, 0.5 of it filling on every thread at once: on two it keeps pace but takes 1.3 of the two
    // threads' 2, more than the 1.2 that leaves the machine room, and 0.95 at three quarters of the side; on eight,
    // 4.3 of their 8; on one, nothing else fills, and a frame that keeps pace takes what it needs.
    // The threads lay the frame over the window too, all at once: 0.1 fixed, 0.6 filling and 0.05 copied at the
    // window's pixels take 1.4 of two threads, and 1.28 at three quarters of the side, where stretching takes 0.2 of
    // each: too much there as well, which the stretch counted on one thread alone (1.11) would hide.
    struct Case {
        int threads;
        double fixed, atFullScale, copying;
        float settles;
    };
    for (const auto [threads, fixed, atFullScale, copying, settles] :
         {Case{0, 0.3, 0.5, 0, 1.0f}, Case{1, 0.3, 0.5, 0, 1.0f}, Case{2, 0.3, 0.5, 0, 0.75f},
          Case{8, 0.3, 0.5, 0, 1.0f}, Case{2, 0.1, 0.6, 0.05, 0.5f}}) {
        const auto onThreads = [costs = scene(atFullScale, fixed, copying, copying * 4),
                                threads = std::max(threads, 1)](float now, int) {
            Cost cost = costs(now, 0);
            cost.processor = cost.busy + (cost.filling + cost.laying) * (threads - 1);
            return cost;
        };
        FillChoice scale(true, threads);
        // Its first step is the one it settles at.
        float first = 1.0f;
        for (int frame = 0; frame < 600 && first == 1.0f; ++frame)
            first = scaleAfter(scale, 1, onThreads);
        EXPECT_EQ(first, settles) << threads << " threads, " << atFullScale << " filling";
        // And it stays there: a larger frame that keeps pace but takes too much is not tried again.
        int elsewhere = 0;
        for (int frame = 0; frame < 2000; ++frame)
            elsewhere += scaleAfter(scale, 1, onThreads) != settles ? 1 : 0;
        EXPECT_EQ(elsewhere, 0) << threads << " threads, " << atFullScale << " filling";
    }
}

TEST(FillChoice, TheThreadsTimeIsJudgedOverSecondsNotOverTheFramesThatStepDown) {
    // 0.5 fixed and 0.7 filling on four threads is late at the window's pixels and keeps pace at three quarters of
    // the side, where it takes 2.32 of the 2.4 that leaves the machine room; while its opening's pictures are decoded
    // on other threads, its first frames take 0.3 more, which would be too much there if that half second told.
    FillChoice scale(true, 4);
    int frames = 0;
    const auto opening = [&frames](float now, int) {
        Cost cost = scene(0.7, 0.5)(now, 0);
        cost.processor = cost.busy + cost.filling * 3 + (frames++ < 60 ? 0.3 : 0);
        return cost;
    };
    EXPECT_EQ(scaleAfter(scale, 60, opening), 0.75f);
    EXPECT_EQ(scaleAfter(scale, 2000, opening), 0.75f);
}

TEST(FillChoice, LightFramesGrowBackToTheWindowsPixelsOnlyWhereTheyWouldKeepPace) {
    FillChoice scale = atHalfTheSide();
    EXPECT_EQ(scaleAfter(scale, 200, scene(0.5)), 0.5f) << "grew before four seconds told";
    EXPECT_EQ(scaleAfter(scale, 100, scene(0.5)), 0.75f);
    EXPECT_EQ(scaleAfter(scale, 600, scene(0.5)), 1.0f);
    // What does not grow with the pixels is not predicted to: 0.3 fixed and 0.42 filling at half the side would take
    // 1.08 at three quarters, without the room to grow there, and 0.3 fixed and 0.32 filling only 0.88, where the
    // whole frame grown as the filling grows would be 1.14. The filling grows with the side's power of 1.5: 0.1 fixed
    // and 0.53 filling at half the side would take 1.07 at three quarters, and 0.9 grown with the side alone. And a
    // larger frame is chosen only with a tenth of its time to spare: 0.3 fixed and 0.35 filling would take 0.95.
    for (const auto& [fixed, filling, grows] : {std::tuple{0.3, 1.2, false}, std::tuple{0.3, 0.9, true},
                                                std::tuple{0.1, 1.5, false}, std::tuple{0.3, 1.0, false}}) {
        FillChoice held = atHalfTheSide();
        float largest = 0;
        scaleAfter(held, 2000, [&, fixed = fixed, filling = filling](float now, int) {
            largest = std::max(largest, now);
            return scene(filling, fixed)(now, 0);
        });
        EXPECT_EQ(largest > 0.5f, grows) << fixed << " fixed, " << filling << " filling at the window's pixels";
    }
    // Nor does stretching the frame over the window, which it is spared at its pixels: filling 0.49 and stretching
    // 0.25 at three quarters of the side would take 1.0 grown with the filling, 0.8 copied at the window's pixels.
    FillChoice stretched(true);
    ASSERT_EQ(scaleAfter(stretched, 100, scene(1.1, 0, 0.05, 0.25)), 0.75f);
    EXPECT_EQ(scaleAfter(stretched, 600, scene(0.75, 0, 0.05, 0.25)), 1.0f);
}

TEST(FillChoice, UnderAnotherProgramsSteadyShareTheScaleSettles) {
    // Another program busy on the same cores makes frames dearer than their own work from moment to moment, in the
    // slices of the processor that it takes, which a larger frame's prediction does not foresee; the frames' own time
    // on the processor stays what their work takes. After the first five seconds, the scale changes at most twice in
    // any minute, and frames keep their time. A frame's own work, on two threads: 0.1 fixed, and 0.45 filling at the
    // window's pixels on each.
    const auto own = [](float now) {
        Cost cost = scene(0.45, 0.1)(now, 0);
        cost.processor = cost.busy + cost.filling;
        return cost;
    };
    // Filling past `left` of the period waits for the other program, and takes `stretch` times as long, give or take
    // a tenth.
    const auto beyond = [&](double left, double stretch) {
        return [=](float now, std::mt19937& random) {
            Cost cost = own(now);
            const double jitter = std::uniform_real_distribution(0.9, 1.1)(random);
            const double past = std::max(0.0, cost.busy * jitter - left) * (stretch - 1);
            cost.busy = cost.busy * jitter + past;
            cost.filling = cost.filling * jitter + past;
            return cost;
        };
    };
    // `share` of the frames wait `stretch` times as long for their filling.
    const auto slices = [&](double share, double stretch) {
        return [=](float now, std::mt19937& random) {
            Cost cost = own(now);
            if (std::uniform_real_distribution(0.0, 1.0)(random) < share) {
                cost.busy += cost.filling * (stretch - 1);
                cost.filling *= stretch;
            }
            return cost;
        };
    };
    const struct {
        const char* what;
        std::function<Cost(float scale, std::mt19937& random)> cost;
    } cases[] = {
        {"filling past a third of the period three times as long", beyond(0.33, 3.0)},
        {"filling past 0.4 of the period twice as long", beyond(0.4, 2.0)},
        {"filling past 0.45 of the period twice and a half as long", beyond(0.45, 2.5)},
        {"half of the frames fill for twice as long", slices(0.5, 2.0)},
        {"a third of the frames fill for three times as long", slices(0.35, 3.0)},
    };
    constexpr int minute = 60 * 60, firstSeconds = 5 * 60;
    for (const auto& [what, cost] : cases) {
        FillChoice scale(true, 2);
        std::mt19937 random(7);
        std::vector<int> changes;
        int late = 0, counted = 0;
        for (int frame = 0; frame < 5 * minute; ++frame) {
            const float before = scale.scale();
            const Cost took = cost(before, random);
            scale.frameTook({period * took.busy, period * took.filling, {}, {}, period * took.processor, {}}, period);
            if (frame < firstSeconds)
                continue;
            if (scale.scale() != before)
                changes.push_back(frame);
            ++counted;
            late += took.busy > 1 ? 1 : 0;
        }
        for (std::size_t i = 2; i < changes.size(); ++i)
            EXPECT_GE(changes[i] - changes[i - 2], minute)
                << what << ": three changes within a minute, the last at " << changes[i] / 60 << " s";
        EXPECT_LE(late, counted / 50) << what;
    }
}

TEST(FillChoice, ALargerFrameThatHadToBeGivenUpIsTriedAgainLessAndLessOften) {
    // Predicted to fit at three quarters of the side (0.41 of a frame), where it is too busy after all.
    FillChoice scale = atHalfTheSide();
    int growths = 0;
    float last = scale.scale();
    scaleAfter(scale, 60 * 60, [&](float now, int) {
        growths += now > last;
        last = now;
        return now > 0.5f ? Cost{1.1, 0.5} : Cost{0.35, 0.05};
    });
    // Four seconds, then eight, sixteen and thirty-two between the tries: five in the minute, not thirteen.
    EXPECT_LE(growths, 5);
    EXPECT_GE(growths, 3);
}

TEST(FillChoice, ALargerFrameThatHeldIsTriedAgainAsSoonAsAtFirst) {
    // It grows to the window's pixels and holds there for half a minute; a heavy moment steps it down.
    FillChoice scale = atHalfTheSide();
    ASSERT_EQ(scaleAfter(scale, 1800, scene(0.5)), 1.0f);
    ASSERT_LT(scaleAfter(scale, 100, scene(1.5)), 1.0f);
    int frames = 0;
    while (scale.scale() < 1 && frames < 3000)
        frames += (scaleAfter(scale, 1, scene(0.5)), 1);
    // Four seconds and a little for each step, as when nothing had been given up.
    EXPECT_LT(frames, 2 * 260) << "waited as though a larger frame had failed";
}

TEST(FillChoice, WhereAnotherProgramSharesTheCoresALargerFrameWaitsAMinute) {
    // Two threads that fill for 0.5 of the period run for 0.4 of it on the processor, each: another program has the
    // rest. On a machine of its own, the same frames run for 0.86 of it, the least that an idle machine gave them.
    const auto frames = [](double filling, bool shared) {
        return [=](float now, int) {
            Cost cost = scene(filling, 0.1)(now, 0);
            cost.processor = cost.busy - cost.filling + cost.filling * 2 * (shared ? 0.4 : 0.86);
            return cost;
        };
    };
    const auto framesToGrow = [](FillChoice& scale, const std::function<Cost(float, int)>& cost) {
        int frames = 0;
        for (const float before = scale.scale(); scale.scale() <= before && frames < 2 * 60 * 60; ++frames)
            scaleAfter(scale, 1, cost);
        return frames;
    };
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "a machine of its own");
        FillChoice scale(true, 2);
        ASSERT_LT(scaleAfter(scale, 100, frames(1.5, shared)), 1.0f);
        const int waited = framesToGrow(scale, frames(0.3, shared));
        if (shared)
            EXPECT_GE(waited, 58 * 60) << "the minute began among the frames that took it down";
        else
            EXPECT_LT(waited, 300);
    }
    // A frame size that held for a minute grows back as soon as at first after a heavier moment, and a new scene is
    // judged afresh.
    FillChoice scale(true, 2);
    ASSERT_EQ(scaleAfter(scale, 4000, frames(0.3, true)), 1.0f);
    ASSERT_LT(scaleAfter(scale, 100, frames(1.5, true)), 1.0f);
    EXPECT_LT(framesToGrow(scale, frames(0.3, true)), 300);
    ASSERT_LT(scaleAfter(scale, 100, frames(1.5, true)), 1.0f);
    scale.scenesChange();
    EXPECT_LT(framesToGrow(scale, frames(0.3, true)), 300);
    // Nor is the filling of what a level under its title card hides, foreseen, time that another program took: on a
    // machine of its own, a level that went smaller before it showed grows back as soon as its frames are light.
    FillChoice card(true, 2);
    const auto underTheCard = [&](float now, int frame) {
        Cost cost = frames(0.1, false)(now, frame);
        cost.uncovering = frame >= 150 ? 1.7 : 0;
        return cost;
    };
    ASSERT_LT(scaleAfter(card, 170, underTheCard), 1.0f);
    EXPECT_LT(framesToGrow(card, frames(0.3, false)), 300);
}

TEST(FillChoice, HowLongALargerFrameWaitsFollowsHowLongTheLastHeld) {
    // At half the side, frames that would keep pace at three quarters of it (0.72) and not at the window's pixels grow
    // after four seconds; there, a heavy moment takes them back down after they have held for a while. Given up within
    // twenty seconds, the larger frame is tried again after twice as long as the last time; given up later, after as
    // long; given up after a minute, after half as long again.
    struct Case {
        int heldFor, thenWaits; ///< In seconds.
    };
    FillChoice scale = atHalfTheSide();
    const auto heavy = [](float now, int) { return now > 0.5f ? Cost{1.5, 1.0} : scene(1.1)(now, 0); };
    long waits = 4;
    for (const auto [heldFor, thenWaits] : {Case{0, 8}, Case{10, 16}, Case{30, 16}, Case{70, 8}, Case{0, 16}}) {
        int waited = 0;
        while (scale.scale() == 0.5f && waited < 60 * 60)
            waited += (scaleAfter(scale, 1, scene(1.1)), 1);
        EXPECT_EQ(std::lround(waited / 60.0), waits) << "before the larger frame that held for " << heldFor << " s";
        ASSERT_EQ(scaleAfter(scale, heldFor * 60, scene(1.1)), 0.75f);
        for (int frame = 0; frame < 100 && scale.scale() > 0.5f; ++frame)
            scaleAfter(scale, 1, heavy);
        ASSERT_EQ(scale.scale(), 0.5f);
        waits = thenWaits;
    }
    int waited = 0;
    while (scale.scale() == 0.5f && waited < 60 * 60)
        waited += (scaleAfter(scale, 1, scene(1.1)), 1);
    EXPECT_EQ(std::lround(waited / 60.0), waits);
}

TEST(FillChoice, TheFramesJustAfterAChangeAreNotJudged) {
    // At a new size the first frames draw the sky's buffer whole; were they judged, they would step it down again.
    FillChoice scale(true);
    int sinceChange = 0;
    float last = 1;
    const float settled = scaleAfter(scale, 1200, [&](float now, int) {
        sinceChange = now == last ? sinceChange + 1 : 0;
        last = now;
        return sinceChange < 10 ? Cost{3.0, 3.0} : scene(1.2)(now, 0);
    });
    EXPECT_EQ(settled, 0.75f);
}

/// A scene whose frames take `fixed` of their period on one thread and fill `work` at the window's pixels, shared
/// evenly by the threads that fill them, as many as the scale says.
struct Shared {
    double fixed, work;
};

void framesOn(FillChoice& scale, int frames, Shared scene) {
    for (int i = 0; i < frames; ++i) {
        const int threads = scale.threads();
        const double filling = scene.work * std::pow(scale.scale(), 1.5) / threads;
        scale.frameTook({period * (scene.fixed + filling),
                         period * filling,
                         {},
                         {},
                         period * (scene.fixed + filling * threads),
                         {}},
                        period);
    }
}

TEST(FillChoice, LightFramesAreFilledOnAsFewThreadsAsKeepThemWellWithinTheirTime) {
    // On four threads, 0.1 fixed and 0.8 of filling on one takes 0.3 of a frame, 0.5 on two and 0.9 on one: two
    // leave room for a busier moment, one does not. 0.2 and 2.0 take 0.7 on four and 0.87 on three, so four stay.
    // Four seconds tell, and it goes to as few as leave room at once.
    struct Case {
        double fixed, work;
        int settles;
    };
    for (const auto [fixed, work, settles] : {Case{0.1, 0.8, 2}, Case{0.1, 0.4, 1}, Case{0.2, 2.0, 4}}) {
        FillChoice scale(true, 4);
        framesOn(scale, 200, {fixed, work});
        EXPECT_EQ(scale.threads(), 4) << "took fewer before four seconds told";
        framesOn(scale, 60, {fixed, work});
        EXPECT_EQ(scale.threads(), settles) << fixed << " fixed, " << work << " of work";
        framesOn(scale, 2000, {fixed, work});
        EXPECT_EQ(scale.threads(), settles) << fixed << " fixed, " << work << " of work";
        EXPECT_EQ(scale.scale(), 1.0f);
    }
}

TEST(FillChoice, FramesTooBusyOnFewerThreadsGetThemAllBeforeTheyGoSmaller) {
    FillChoice scale(true, 4);
    framesOn(scale, 2000, {0.1, 0.4});
    ASSERT_EQ(scale.threads(), 1);
    // Heavier frames: 2.1 of a frame on one thread, 0.6 on four. All four come back within a moment, and the frame
    // keeps the window's pixels; where even four cannot keep pace, it goes smaller on all four.
    int frames = 0;
    while (scale.threads() < 4 && frames < 120)
        frames += (framesOn(scale, 1, {0.1, 2.0}), 1);
    EXPECT_LT(frames, 30);
    EXPECT_EQ(scale.scale(), 1.0f);
    framesOn(scale, 2000, {0.1, 2.0});
    EXPECT_EQ(scale.threads(), 4) << "fewer threads tried where they would not leave room";
    EXPECT_EQ(scale.scale(), 1.0f);
    framesOn(scale, 100, {0.1, 5.0});
    EXPECT_EQ(scale.threads(), 4);
    EXPECT_LT(scale.scale(), 1.0f);
    // A frame now and then far heavier than the rest (2.1 of a frame on one thread, 0.77 on three) is late on one
    // thread: all four come back at the first, and then three, on which none is late.
    FillChoice bursts(true, 4);
    framesOn(bursts, 2000, {0.1, 0.4});
    ASSERT_EQ(bursts.threads(), 1);
    int late = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        const Shared scene = frame % 10 == 0 ? Shared{0.1, 2.0} : Shared{0.1, 0.4};
        late += scene.fixed + scene.work / bursts.threads() > 1 ? 1 : 0;
        framesOn(bursts, 1, scene);
    }
    EXPECT_LE(late, 1);
    EXPECT_EQ(bursts.threads(), 3);
    // A cross-fade's frames, two scenes at once, are not judged: all the threads fill them.
    FillChoice light(true, 4);
    framesOn(light, 2000, {0.1, 0.4});
    ASSERT_EQ(light.threads(), 1);
    EXPECT_TRUE(light.scenesChange());
    EXPECT_EQ(light.threads(), 4);
}

TEST(FillChoice, FewerThreadsGivenUpSoonAfterAreTriedAgainAfterTwiceAsLong) {
    // Light frames on four threads are filled on one after four seconds, and a heavier moment brings all four back at
    // its first late frame, which one thread cannot spare the processor for: given up within four seconds of being
    // chosen, one thread is tried again after twice as long as the last time; given up later, after half as long again.
    struct Case {
        int heldFor, thenWaits; ///< In seconds.
    };
    FillChoice scale(true, 4);
    const auto secondsToFewer = [&scale] {
        int frames = 0;
        while (scale.threads() == 4 && frames < 60 * 60)
            frames += (framesOn(scale, 1, {0.1, 0.4}), 1);
        return std::lround(frames / 60.0);
    };
    long waits = 4;
    for (const auto [heldFor, thenWaits] : {Case{0, 8}, Case{1, 16}, Case{5, 8}, Case{5, 4}}) {
        EXPECT_EQ(secondsToFewer(), waits) << "before one thread that held for " << heldFor << " s";
        ASSERT_EQ(scale.threads(), 1);
        framesOn(scale, heldFor * 60, {0.1, 0.4});
        for (int frame = 0; frame < 100 && scale.threads() == 1; ++frame)
            framesOn(scale, 1, {0.1, 2.0});
        ASSERT_EQ(scale.threads(), 4);
        waits = thenWaits;
    }
    EXPECT_EQ(secondsToFewer(), waits);
}

TEST(FillChoice, AGraphicsChipDrawsAtTheWindowsPixels) {
    FillChoice scale(false);
    EXPECT_EQ(scaleAfter(scale, 600, scene(4.0)), 1.0f);
}

} // namespace
} // namespace engine
