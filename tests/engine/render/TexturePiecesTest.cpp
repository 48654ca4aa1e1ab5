// The lists a frame keeps of pictures: those hidden under a card, those a scene says it will show soon, and those being
// decoded, so that each is loaded once and ahead, and a frame never waits on one it has let go of.

#include "engine/render/Decodes.h"
#include "engine/render/ForeseenTextures.h"
#include "engine/render/HiddenTextures.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace engine {
namespace {

/// A picture that the tests only point at: none of them decodes it.
Texture named(const char* name) {
    return {.name = name, .size = {8, 8}, .decode = [] { return Image(8, 8); }};
}

TEST(HiddenTexturesTest, QueuesOnceEachWhatAFrameNewlyHidAndNeitherDrawsNorHolds) {
    const Texture a = named("a"), b = named("b"), drawn = named("drawn"), held = named("held"), later = named("later");
    const auto isHeld = [&](const TextureUse& use) { return use.texture == &held; };
    using Uses = std::vector<TextureUse>;
    HiddenTextures hidden;

    hidden.noteFrame(Uses{{&a}, {&b}, {&drawn}, {&held}}, Uses{{&drawn}}, isHeld);
    EXPECT_EQ(hidden.newlyHidden(), (Uses{{&a}, {&b}}));
    EXPECT_TRUE(hidden.isEmpty()) << "they wait in turn only once the frame that found them ends";
    hidden.queueNewlyHidden();
    EXPECT_TRUE(hidden.waitsFor(&a) && hidden.waitsFor(&b) && !hidden.waitsFor(&drawn));

    // Still hidden in the next frame, they are not noted again; what is hidden anew waits behind them.
    hidden.noteFrame(Uses{{&a}, {&b}, {&later}}, {}, isHeld);
    EXPECT_EQ(hidden.newlyHidden(), (Uses{{&later}}));
    hidden.queueNewlyHidden();
    Uses inTurn;
    while (const std::optional<TextureUse> next = hidden.next())
        inTurn.push_back(*next);
    EXPECT_EQ(inTurn, (Uses{{&a}, {&b}, {&later}}));

    // After a purge all is forgotten, and a picture hidden again is noted again.
    hidden.clear();
    hidden.noteFrame(Uses{{&a}}, {}, isHeld);
    EXPECT_EQ(hidden.newlyHidden(), (Uses{{&a}}));
}

TEST(ForeseenTexturesTest, SortsWhatAScenesWordNamesIntoTheAtlasAndTheLargeThatShowSoon) {
    const TextureBudgets budgets{.largestInAtlas = 16 * 16, .tallestInAtlas = 16};
    const auto picture = [](const char* name, float side, bool isFile = true) {
        return Texture{
            .name = name, .size = {side, side}, .decode = [] { return Image(1, 1); }, .decodesOnAnyThread = isFile};
    };
    const Texture small = picture("small", 8), other = picture("other", 16), large = picture("large", 64),
                  glyphs = picture("glyphs", 64, false);
    using Uses = std::vector<TextureUse>;
    ForeseenTextures foreseen;
    foreseen.foresee(
        {.pictures = {{&small}, {&large}, {&other}, {&small}, {&large, 2}, {&large, 1}},
         .soon = {{&large}, {&glyphs}, {&small}, {&large, 2}, {&large, 1}, {&large}, {&large, 3}, {&other, 1}}},
        budgets);
    EXPECT_EQ(foreseen.pictures(), (Uses{{&small}, {&other}, {&large, 2}, {&large, 3}}))
        << "once each, and only those that fit the atlas as they are drawn, soon or not; one drawn halved soon takes "
           "the room of its whole where that fits";
    EXPECT_EQ(foreseen.soon(), (Uses{{&large}, {&large, 1}}))
        << "large as drawn, halved or not, and decoded from a file on a thread";

    // The first frame to ask sizes the atlas for them, and no other; then they load one a frame, last first.
    EXPECT_TRUE(foreseen.takeNewsAt(7));
    EXPECT_FALSE(foreseen.takeNewsAt(8));
    EXPECT_TRUE(foreseen.wasSizedAt(7));
    EXPECT_EQ(foreseen.nextUnloaded(), (TextureUse{&large, 3}));
    EXPECT_EQ(foreseen.nextUnloaded(), (TextureUse{&large, 2}));
    EXPECT_EQ(foreseen.nextUnloaded(), TextureUse{&other});
    EXPECT_EQ(foreseen.nextUnloaded(), TextureUse{&small});
    EXPECT_TRUE(foreseen.allLoaded());
    // An atlas that starts over at its size has them all to load and to find room for again.
    foreseen.unloadAndResize();
    EXPECT_FALSE(foreseen.allLoaded());
    EXPECT_TRUE(foreseen.takeNewsAt(9));

    foreseen.forgetSoon({&large});
    EXPECT_TRUE(foreseen.showsSoon(&large)) << "halved, it is still to come";
    foreseen.forgetSoon({&large, 1});
    EXPECT_FALSE(foreseen.showsSoon(&large));
}

TEST(DecodesTest, TakesWhatItDecodedAndLetsGoOfOneUnderWayWithoutWaitingForIt) {
    std::promise<void> mayEnd;
    const std::shared_future<void> ends = mayEnd.get_future().share();
    const Texture slow{.name = "slow", .size = {4, 4}, .decode = [ends] { return ends.wait(), Image(4, 4); }};
    const Texture quick{.name = "quick", .size = {2, 2}, .decode = [] { return Image(2, 2); }};
    {
        Decodes decodes;
        decodes.start(&slow);
        decodes.start(&quick);
        decodes.start(&quick); // begun already
        const std::optional<Image> taken = decodes.take(&quick);
        EXPECT_TRUE(taken && taken->width == 2);
        EXPECT_FALSE(decodes.take(&quick)) << "taken once";

        // The decode ends once the drop is over, or two seconds on: a drop, or a letting go of what is done, that
        // waited for it would take that long.
        std::jthread release([&mayEnd](const std::stop_token& dropped) {
            for (int i = 0; i < 200 && !dropped.stop_requested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            mayEnd.set_value();
        });
        EXPECT_FALSE(decodes.isDone(&slow));
        decodes.letGoOfDone([](const Texture*) { return false; });
        EXPECT_TRUE(decodes.contains(&slow)) << "one under way is not let go of as done";
        const auto began = std::chrono::steady_clock::now();
        decodes.drop(&slow);
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
        release.request_stop();
        EXPECT_FALSE(decodes.contains(&slow));
    } // and going, it waits for the thread that it kept
}

} // namespace
} // namespace engine
