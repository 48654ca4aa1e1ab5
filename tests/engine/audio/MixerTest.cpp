// What the player hears when effects and the tune play together: each at its volume, clipped rather than wrapped,
// the tune looping without a gap, pauses keeping their place, and a damaged tune or a freed effect never a crash.

#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

/// `frames` frames of one value, mono.
std::shared_ptr<const Pcm> steady(std::int16_t value, std::size_t frames) {
    // With one channel a frame is one sample, so `frames` is also the length of the vector.
    return std::make_shared<const Pcm>(Pcm{.channels = 1, .samples = std::vector<std::int16_t>(frames, value)});
}

/// Stereo frames, played again from the start whenever it is rewound; or, if damaged, found damaged at their end.
class Tune : public PcmStream {
public:
    enum class Ending { Whole, Damaged };

    explicit Tune(std::vector<std::int16_t> samples, Ending ending = Ending::Whole)
        : samples_(std::move(samples)), ending_(ending) {}

    std::size_t read(std::span<std::int16_t> out) override {
        EXPECT_FALSE(damaged_) << "read again after damage";
        // Counts are in samples, not frames. `next_` stays at or below the size, so the
        // subtraction can't wrap, and at the end the count is 0, which tells the reader that the
        // tune is over.
        const std::size_t count = std::min(out.size(), samples_.size() - next_);
        std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(next_), count, out.begin());
        next_ += count;
        // The damage shows in the same read that hands out the last samples, so a reader has to
        // use what it got before it acts on the flag.
        damaged_ = ending_ == Ending::Damaged && next_ == samples_.size();
        return count;
    }
    bool rewind() override {
        // Together with the check in `read`, this fails the test if the mixer touches the tune
        // again once damage is reported.
        EXPECT_FALSE(damaged_) << "rewound after damage";
        next_ = 0;
        return true;
    }
    bool damaged() const override { return damaged_; }

private:
    std::vector<std::int16_t> samples_;
    Ending ending_;
    std::size_t next_ = 0;
    bool damaged_ = false;
};

std::vector<std::int16_t> mixed(Mixer& mixer, std::size_t frames) {
    // The buffer starts as 1234 rather than 0, so that a sample the mixer leaves unwritten shows
    // up instead of passing for silence.
    std::vector<std::int16_t> out(frames * outputChannels, 1234);
    mixer.mix(out);
    return out;
}

// Picks one side out of interleaved samples, 0 for left and 1 for right: {100, -100, 200, -200}
// with 1 gives {-100, -200}.
std::vector<std::int16_t> side(const std::vector<std::int16_t>& frames, std::size_t which) {
    std::vector<std::int16_t> result;
    for (std::size_t i = which; i < frames.size(); i += outputChannels)
        result.push_back(frames[i]);
    return result;
}

TEST(MixerTest, SumsWhatPlaysWithItsVolumeAndClips) {
    const auto loud = steady(1000, 2);
    const auto longer = steady(1000, 3);
    const auto faint = steady(10, 4);
    const auto one = steady(1, 4);
    const auto hundred = steady(100, 4);
    const auto sides = std::make_shared<const Pcm>(Pcm{.channels = 2, .samples = {100, -100, 200, -200}});
    const auto extreme = std::make_shared<const Pcm>(Pcm{.channels = 2, .samples = {30000, -30000, 30000, -30000}});
    const auto tune = [](std::vector<std::int16_t> samples) { return std::make_unique<Tune>(std::move(samples)); };
    // Moves the mixer on by some frames and throws away what it played.
    const auto skip = [](Mixer& mixer, std::size_t frames) { mixed(mixer, frames); };

    struct Case {
        const char* what;
        std::function<void(Mixer&)> setUp;
        std::vector<std::int16_t> left;
        // A case that lists only the left side expects the same on the right. This relies on
        // `left` being declared first, as members are initialized in that order.
        std::vector<std::int16_t> right = left;
    };
    const Case cases[] = {
        {"a mono effect is heard from both sides, then ends", [&](Mixer& m) { m.play(loud, 1); }, {1000, 1000, 0, 0}},
        {"a stereo effect keeps its sides", [&](Mixer& m) { m.play(sides, 1); }, {100, 200, 0}, {-100, -200, 0}},
        {"effects and the tune each have their volume",
         [&](Mixer& m) {
             // An effect sample gives 1000 * 0.5 = 500 and a tune sample 2000 * 0.25 = 500, so the
             // left adds up to 1000 and the right cancels to 0. In the third frame the effect is
             // over and the tune is alone.
             m.setEffectsVolume(0.5f);
             m.setMusicVolume(0.25f);
             m.play(loud, 1);
             m.playMusic(tune({2000, -2000, 2000, -2000, 2000, -2000}));
         },
         {1000, 1000, 500},
         {0, 0, -500}},
        {"loud sounds clip at full scale both ways",
         [&](Mixer& m) {
             // The sum is 60000, which would wrap to -5536 in 16 bits if it weren't clipped.
             m.play(extreme, 1);
             m.play(extreme, 2);
         },
         {32767, 32767, 0},
         {-32768, -32768, 0}},
        {"the tune starts over without a gap",
         [&](Mixer& m) {
             m.playMusic(tune({1, -1, 2, -2, 3, -3}));
         },
         {1, 2, 3, 1, 2, 3, 1},
         {-1, -2, -3, -1, -2, -3, -1}},
        {"a paused tune holds its place",
         [&](Mixer& m) {
             m.playMusic(tune({1, 1, 2, 2, 3, 3}));
             // One frame is heard before the pause, and the two mixed during it must not count:
             // play goes on at 2, reaches 3 and starts over at 1.
             skip(m, 1);
             m.pauseMusic();
             skip(m, 2);
             m.resumeMusic();
         },
         {2, 3, 1}},
        {"a tune that gives nothing is dropped", [&](Mixer& m) { m.playMusic(tune({})); }, {0, 0}},
        {"paused effects are silent, and one started after the pause plays",
         [&](Mixer& m) {
             m.play(loud, 1);
             m.pauseEffects();
             m.play(faint, 2);
         },
         {10, 10, 10, 10}},
        {"a resumed effect goes on where it was",
         [&](Mixer& m) {
             // Three frames long: one is played before the pause, so two are left after it,
             // however much is mixed in between.
             m.play(longer, 1);
             skip(m, 1);
             m.pauseEffects();
             skip(m, 5);
             m.resumeEffects();
         },
         {1000, 1000, 0}},
        {"stopping one effect leaves the others",
         [&](Mixer& m) {
             m.play(loud, 1);
             m.play(faint, 2);
             m.stop(1);
         },
         {10, 10, 10, 10}},
        {"with every channel busy the oldest gives way",
         [&](Mixer& m) {
             // The ones fill every channel, and the louder effect then takes the place of id 1.
             // Without id 2 as well, the sum is channelCount - 2 + 100, which is 122 for 24
             // channels. Had another effect than the oldest given way, stopping both ids would
             // leave 121.
             for (SoundId id = 1; id <= Mixer::channelCount; ++id)
                 m.play(one, id);
             m.play(hundred, Mixer::channelCount + 1);
             m.stop(1); // already gone
             m.stop(2);
         },
         {122, 122, 122, 122, 0}},
    };
    for (const Case& test : cases) {
        // A mixer for each case, so that no volume, pause or playing sound carries over to the
        // next.
        Mixer mixer;
        test.setUp(mixer);
        const auto out = mixed(mixer, test.left.size());
        EXPECT_EQ(side(out, 0), test.left) << test.what;
        EXPECT_EQ(side(out, 1), test.right) << test.what;
    }
}

TEST(MixerTest, KeepsEverySoundInPlaceAcrossLongBuffers) {
    constexpr std::size_t effectFrames = 300;
    constexpr std::size_t frames = 1000; // several blocks of the mixer's
    const auto effect = steady(7, effectFrames);
    Mixer mixer;
    mixer.play(effect, 1);
    // Five frames long, so that its loop point falls at many different places in the mixer's
    // blocks. Frame 299 must be 7 + 5 = 12, and frame 300, where the effect has ended, 1.
    mixer.playMusic(std::make_unique<Tune>(std::vector<std::int16_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    std::vector<std::int16_t> out(frames * outputChannels + 1, 1234); // and half a frame, which stays silent
    mixer.mix(out);
    for (std::size_t i = 0; i < frames; ++i)
        ASSERT_EQ(out[2 * i], (i < effectFrames ? 7 : 0) + static_cast<int>(i % 5 + 1)) << "frame " << i;
    EXPECT_EQ(out.back(), 0);
}

// The decoder might not survive a second pass over damage: what came before it plays, and nothing reads it again.
TEST(MixerTest, DropsADamagedTuneWhereTheDamageIs) {
    Mixer mixer;
    mixer.playMusic(std::make_unique<Tune>(std::vector<std::int16_t>{1, -1, 2, -2}, Tune::Ending::Damaged));
    EXPECT_EQ(mixed(mixer, 4), (std::vector<std::int16_t>{1, -1, 2, -2, 0, 0, 0, 0}));
    EXPECT_TRUE(mixer.droppedDamagedTune());
    // Mixing once more after the drop would trip the checks in `Tune` if the mixer still read from
    // it.
    EXPECT_EQ(mixed(mixer, 1), (std::vector<std::int16_t>{0, 0}));

    // A new tune clears the mark of the dropped one and plays as usual, here looping its single
    // frame.
    mixer.playMusic(std::make_unique<Tune>(std::vector<std::int16_t>{3, 3}));
    EXPECT_FALSE(mixer.droppedDamagedTune());
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{3, 3, 3, 3}));
}

// The mixer holds an effect while it plays, so that one let go of meanwhile is not freed under it.
TEST(MixerTest, HoldsAnEffectUntilItHasPlayed) {
    Mixer mixer;
    auto effect = steady(5, 3);
    const std::weak_ptr<const Pcm> watch = effect;
    // The test gives up its own reference here, and the weak pointer keeps nothing alive, so from
    // now on only the mixer can hold the samples.
    mixer.play(std::move(effect), 1);
    EXPECT_EQ(side(mixed(mixer, 2), 0), (std::vector<std::int16_t>{5, 5}));
    EXPECT_FALSE(watch.expired());
    // The third and last frame, then silence: by the end of this mix the mixer must have let go of
    // the effect.
    EXPECT_EQ(side(mixed(mixer, 2), 0), (std::vector<std::int16_t>{5, 0}));
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace engine
