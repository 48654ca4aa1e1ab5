// What keeps the game's pictures in memory within its budget: what shows soon is decoded before it shows, what has
// gone by goes first, and neither a resize nor a smaller frame makes a frame decode again what it already had.

#include "engine/render/TextureCache.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/render/fill/SoftwareDevice.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

namespace engine {
namespace {

using TextureCacheTest = RenderFixture;

/// A square of one colour that counts its decodings.
struct CountedPicture {
    CountedPicture(int side, bool onAnyThread = false)
        : texture{"picture",
                  {static_cast<float>(side), static_cast<float>(side)},
                  [this, side] {
                      return ++decoded, Image(side, side, {255, 0, 0, 255});
                  },
                  onAnyThread} {}
    int decoded = 0;
    Texture texture;
};

/// Draws a frame of `drawn` over what it `hid`, and gives where each drawn one was placed.
std::vector<TextureCache::Placement> drawFrame(TextureCache& cache, const std::vector<const Texture*>& drawn,
                                               const std::vector<const Texture*>& hid = {}, float frameScale = 1) {
    std::vector<TextureUse> uses, hidden;
    for (const Texture* texture : drawn)
        uses.push_back({texture, 0});
    for (const Texture* texture : hid)
        hidden.push_back({texture, 0});
    cache.beginFrame(uses, hidden, frameScale);
    std::vector<TextureCache::Placement> placed;
    for (const TextureUse& use : uses)
        placed.push_back(cache.place(use.texture, 0));
    cache.endFrame();
    return placed;
}

TEST_F(TextureCacheTest, PicturesThatStandAloneGoOldestFirstPastTheBudgetAndWhenLongForgotten) {
    SoftwareDevice device(4, 4);
    // Room for two of them, none in the atlas.
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .pixelBudget = 2 * 20 * 20, .forgottenFrames = 5});
    CountedPicture a(20), b(20), c(20);
    for (const CountedPicture* each : {&a, &b, &c, &b, &a})
        drawFrame(cache, {&each->texture});
    EXPECT_EQ(a.decoded, 2) << "the oldest went for the third";
    EXPECT_EQ(b.decoded, 1);
    EXPECT_EQ(c.decoded, 1);

    for (int frame = 0; frame < 6; ++frame)
        drawFrame(cache, {&b.texture});
    drawFrame(cache, {&a.texture, &b.texture});
    EXPECT_EQ(a.decoded, 3) << "undrawn for longer than it is remembered, it went though there was room";
    EXPECT_EQ(b.decoded, 1);
}

// A scene that fills the atlas at its largest leaves the next scene's small pictures standing alone, each a draw call
// of its own, until the atlas starts over without what is no longer drawn.
TEST_F(TextureCacheTest, AnAtlasThatOverflowedStartsOverOnceWhatItHoldsIsStale) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.atlasSizes = {{32, 32}}, .tallestInAtlas = 16, .staleFrames = 2});
    // Four fill the atlas, with their borders. The tall one is small, but never belongs in the atlas.
    std::vector<std::unique_ptr<CountedPicture>> before, after;
    std::vector<const Texture*> shownBefore, shownAfter;
    for (int i = 0; i < 4; ++i) {
        shownBefore.push_back(&before.emplace_back(std::make_unique<CountedPicture>(14))->texture);
        shownAfter.push_back(&after.emplace_back(std::make_unique<CountedPicture>(14))->texture);
    }
    CountedPicture tall(20);
    const auto drawAfter = [&] {
        auto placed = drawFrame(cache, {shownAfter[0], shownAfter[1], shownAfter[2], shownAfter[3], &tall.texture});
        EXPECT_EQ(placed.back().holderSize, (Size{20, 20}));
        placed.pop_back();
        return placed;
    };
    for (const TextureCache::Placement& place : drawFrame(cache, shownBefore))
        EXPECT_EQ(place.holderSize, (Size{32, 32}));
    for (const TextureCache::Placement& place : drawAfter())
        EXPECT_EQ(place.holderSize, (Size{14, 14})) << "a picture that finds no room stands alone";
    for (int frame = 0; frame < 4; ++frame)
        drawAfter();
    const auto placed = drawAfter();
    for (const TextureCache::Placement& place : placed)
        EXPECT_EQ(place.holderSize, (Size{32, 32})) << "the atlas did not start over without the stale pictures";
    EXPECT_EQ(placed.front().holder, placed.back().holder);
    EXPECT_EQ(cache.atlasSize(), (std::pair{32, 32}));
    EXPECT_EQ(tall.decoded, 1) << "a picture that stands alone by its shape went with the atlas";
}

// A frame that lets go of a picture whose decoding is under way goes on at once: here the decoding waits for the frame
// to have ended, which a frame that waited for it would never see.
TEST_F(TextureCacheTest, AFrameThatLetsGoOfAPictureBeingDecodedDoesNotWaitForIt) {
    struct Way {
        const char* what;
        std::function<void()> beforeSecondFrame;
    };
    const std::vector<Way> ways{
        {"hidden past the budget", [] {}},
        {"purged with its scene", [] { assets().purge(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        SoftwareDevice device(4, 4);
        CountedPicture card(20);
        std::promise<void> framesEnded;
        std::atomic<bool> sawTheFramesEnd = false;
        const Texture hidden{"hidden",
                             {30, 30},
                             [&, ended = framesEnded.get_future().share()] {
                                 sawTheFramesEnd = ended.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
                                 return Image(30, 30, {0, 255, 0, 255});
                             },
                             true};
        {
            // What shows takes most of the budget, so that the hidden one would push it out.
            TextureCache cache(device, assets(), {.largestInAtlas = 0, .pixelBudget = 1000});
            drawFrame(cache, {&card.texture}, {&hidden});
            way.beforeSecondFrame();
            drawFrame(cache, {&card.texture}, {&hidden});
            drawFrame(cache, {&card.texture}, {&hidden});
            framesEnded.set_value();
            drawFrame(cache, {&card.texture});
            EXPECT_EQ(cache.work().decoded, 0);
        }
        // The cache waits, as it goes, for the thread that it let go of, which writes to what the test holds: it goes
        // first, and the thread has ended however slow the machine.
        EXPECT_TRUE(sawTheFramesEnd) << "a frame waited for the decoding of a picture that it let go of";
    }
}

// A frame's time, which its scale follows, leaves out what it spent loading the pictures that it shows, as the frames
// after will not; but not what it loaded at its end for later frames, which recurs while a scene loads ahead, and
// where a driver draws a frame once it is given whole, waits there for the frame's own drawing.
TEST_F(TextureCacheTest, WhatAFrameLoadsForLaterFramesIsNotCountedAsLoadingWhatItShows) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets());
    CountedPicture shown(8), later(8);
    cache.foresee({.pictures = {{&shown.texture}, {&later.texture}}});
    drawFrame(cache, {&shown.texture});
    EXPECT_EQ(later.decoded, 0) << "the frame that sized the atlas has enough to do";
    EXPECT_GT(cache.work().loadingWhatShows().count(), 0);
    drawFrame(cache, {&shown.texture});
    EXPECT_EQ(later.decoded, 1);
    const TextureCache::Work& work = cache.work();
    EXPECT_GT(work.ahead.count(), 0);
    EXPECT_EQ(work.ahead, work.decoding + work.uploading) << "what it loaded, and not the frame's own work besides";
    EXPECT_EQ(work.loadingWhatShows().count(), 0);
}

/// A square of one colour, decoded from a file on a thread, that counts its decodings.
struct SoonPicture {
    explicit SoonPicture(int side)
        : texture{"soon",
                  {static_cast<float>(side), static_cast<float>(side)},
                  [this, side] {
                      return ++decoded, Image(side, side, {0, 0, 255, 255});
                  },
                  true} {}
    std::atomic<int> decoded = 0;
    Texture texture;
};

/// Draws frames of `drawn` until `done`, or `frames` of them, giving the decoding threads a moment between them; says
/// whether it was done.
bool drawUntil(TextureCache& cache, const std::vector<TextureUse>& drawn, const std::function<bool()>& done,
               int frames = 300) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
        cache.beginFrame(drawn, {});
        for (const TextureUse& use : drawn)
            cache.place(use.texture, use.halvings);
        cache.endFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// A level names the large pictures that its opening shows, in the order in which they come into sight. Those that the
// budget holds beside what shows are decoded and uploaded before they show; the next is not even decoded until what
// has gone by makes room for it, and then it is, before it shows.
TEST_F(TextureCacheTest, LargePicturesThatShowSoonAreHeldEarlyWithinTheBudgetInTheOrderInWhichTheyShow) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .pixelBudget = 2 * 20 * 20, .rowsPerUpload = 4});
    SoonPicture first(20), second(20), third(20);
    cache.foresee({.soon = {{&first.texture}, {&second.texture}, {&third.texture}}});
    const auto placed = [&](const SoonPicture& picture) {
        cache.beginFrame(std::vector<TextureUse>{{&picture.texture}}, {});
        const auto holder = cache.place(&picture.texture, 0).holder;
        const TextureCache::Work work = cache.work();
        cache.endFrame();
        return std::pair{holder != nullptr, work.decoded + work.uploads};
    };

    ASSERT_TRUE(drawUntil(cache, {{&first.texture}}, [&] { return second.decoded == 1; }));
    drawUntil(
        cache, {{&first.texture}}, [] { return false; }, 20);
    EXPECT_EQ(third.decoded, 0) << "it would pass the budget, so its pixels would only wait";
    EXPECT_EQ(placed(second), (std::pair{true, 0})) << "the frame that shows it had it whole";

    // The first has gone by, so the third takes its room before it shows.
    ASSERT_TRUE(drawUntil(cache, {{&second.texture}}, [&] { return third.decoded == 1; }));
    drawUntil(
        cache, {{&second.texture}}, [] { return false; }, 20);
    EXPECT_EQ(placed(third), (std::pair{true, 0}));
    EXPECT_EQ(first.decoded + second.decoded + third.decoded, 3);
}

// Pictures from a sharper folder have more pixels each, and a scene as many more in all: a budget left at the fitted
// folder's would hold fewer of them, and a large window would decode on the frame that shows it what a small one
// had decoded ahead.
TEST_F(TextureCacheTest, PicturesFromASharperFolderTakeABudgetAsManyTimesAsLarge) {
    writePicture("fit/p.png", {10, 10});
    writePicture("sharp/p.png", {20, 20});
    assets().setSearchOrder({"fit"});
    assets().setSharperFolder("sharp");
    assets().picture("p.png");
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .pixelBudget = 2 * 20 * 20, .rowsPerUpload = 4});
    SoonPicture first(20), second(20), third(20);
    cache.foresee({.soon = {{&first.texture}, {&second.texture}, {&third.texture}}});
    EXPECT_TRUE(drawUntil(cache, {{&first.texture}}, [&] { return third.decoded == 1; }));
}

// A large picture just out of sight, as a planet that turns into the view, is decoded on a thread ahead and kept
// while it stays near, so that the frame that brings it into sight does not wait for its decoding.
TEST_F(TextureCacheTest, ALargePictureJustOutOfSightIsDecodedAheadOfTheFrameThatShowsIt) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0});
    SoonPicture planet(40);
    const std::vector<TextureUse> near{{&planet.texture}};
    const auto frameNear = [&] {
        cache.beginFrame(std::vector<TextureUse>{}, {});
        cache.expect(near);
        cache.endFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    for (int frame = 0; frame < 300 && planet.decoded == 0; ++frame)
        frameNear();
    ASSERT_EQ(planet.decoded, 1);
    for (int frame = 0; frame < 20; ++frame)
        frameNear();
    cache.beginFrame(std::vector<TextureUse>{{&planet.texture}}, {});
    EXPECT_NE(cache.place(&planet.texture, 0).holder, nullptr);
    cache.endFrame();
    EXPECT_EQ(planet.decoded, 1) << "the frame took what the thread had decoded";
}

// Those round the view are decoded one after another, and held whole until they show, so only as many as the budget
// holds are: a level with many large pictures near its view would hold them all. A label, which no thread decodes,
// does not keep them waiting; and one that leaves the neighbourhood lets go of its pixels, which makes room for the
// next.
TEST_F(TextureCacheTest, LargePicturesNearTheViewAreDecodedAheadOneAfterAnotherWithinTheBudget) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .pixelBudget = 5 * 40 * 40 / 2});
    CountedPicture label(40);
    SoonPicture first(40), second(40), third(40);
    std::vector<TextureUse> near{{&label.texture}, {&first.texture}, {&second.texture}, {&third.texture}};
    const auto framesNear = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            cache.beginFrame(std::vector<TextureUse>{}, {});
            cache.expect(near);
            cache.endFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    framesNear(100);
    EXPECT_EQ(label.decoded, 0);
    EXPECT_EQ(first.decoded, 1) << "held while near, not decoded again";
    EXPECT_EQ(second.decoded, 1);
    EXPECT_EQ(third.decoded, 0) << "past the budget";

    near.erase(near.begin() + 1);
    framesNear(100);
    EXPECT_EQ(third.decoded, 1) << "the room of one that went";
    EXPECT_EQ(second.decoded, 1);
}

// A picture drawn small is drawn from a halved copy, which is a texture of its own: the whole one, held early, would
// be memory wasted, and the frame that shows it would halve it all the same.
TEST_F(TextureCacheTest, APictureThatShowsSoonHalvedIsHeldHalved) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .rowsPerUpload = 4});
    SoonPicture far(40);
    cache.foresee({.soon = {{&far.texture, 1}}});
    ASSERT_TRUE(drawUntil(cache, {}, [&] { return far.decoded == 1; }));
    drawUntil(
        cache, {}, [] { return false; }, 20);
    cache.beginFrame(std::vector<TextureUse>{{&far.texture, 1}}, {});
    const TextureCache::Placement placed = cache.place(&far.texture, 1);
    EXPECT_EQ(cache.work().decoded + cache.work().uploads, 0);
    cache.endFrame();
    EXPECT_EQ(placed.holderSize, (Size{20, 20}));
    EXPECT_EQ(far.decoded, 1);
}

// A level's backdrop is loaded under its title card, where it is hidden but about to show. It is in sight as much as
// what is drawn, so a picture that shows soon must not take its room: the frame after the card would decode it again.
TEST_F(TextureCacheTest, APictureHiddenUnderATitleCardKeepsItsRoomFromOneThatShowsSoon) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .pixelBudget = 2 * 20 * 20});
    CountedPicture card(20), backdrop(20);
    SoonPicture later(20);
    cache.foresee({.soon = {{&later.texture}}});
    for (int frame = 0; frame < 30; ++frame) {
        drawFrame(cache, {&card.texture}, {&backdrop.texture});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(backdrop.decoded, 1) << "it was loaded under the card";

    drawFrame(cache, {&backdrop.texture});
    EXPECT_EQ(cache.work().decoded, 0) << "the frame after the card decoded its backdrop again";
    EXPECT_EQ(backdrop.decoded, 1);
}

/// Notes the pixels of each texture made on it.
class TextureMakingDevice : public SoftwareDevice {
public:
    using SoftwareDevice::SoftwareDevice;
    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override {
        made.push_back(static_cast<std::size_t>(width) * height);
        return SoftwareDevice::createTexture(width, height);
    }

    std::vector<std::size_t> made;
};

// A level's first frame shows its title card, which stands alone and hides the small pictures under it. Their atlas is
// made in that frame, which the player waits for anyway: made as the first of them is loaded, in the frame after, it is
// filled whole there on a device that keeps its textures in memory, and that frame came later than any of the level.
TEST_F(TextureCacheTest, TheAtlasIsMadeInTheFirstFrameThoughATitleCardHidesAllThatItHolds) {
    TextureMakingDevice device(4, 4);
    TextureCache cache(device, assets(), {.atlasSizes = {{64, 64}}, .largestInAtlas = 16 * 16});
    CountedPicture card(20), under(8);
    drawFrame(cache, {&card.texture}, {&under.texture});
    EXPECT_THAT(device.made, testing::UnorderedElementsAre(20 * 20, 64 * 64)) << "the first frame";
    device.made.clear();
    for (int frame = 0; frame < 3; ++frame)
        drawFrame(cache, {&card.texture}, {&under.texture});
    EXPECT_EQ(under.decoded, 1) << "what the card hides was loaded in the frames after";
    EXPECT_THAT(device.made, testing::IsEmpty()) << "the frames after";
}

// A picture too large for the atlas stands alone even where the atlas has room for it, so that it goes once it has
// gone by rather than holding the atlas's room until the atlas starts over.
TEST_F(TextureCacheTest, APictureTooLargeForTheAtlasStandsAloneThoughTheAtlasHasRoom) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.atlasSizes = {{64, 64}}, .largestInAtlas = 10 * 10});
    CountedPicture small(8), large(12);
    const auto placed = drawFrame(cache, {&small.texture, &large.texture});
    EXPECT_EQ(placed[0].holderSize, (Size{64, 64}));
    EXPECT_EQ(placed[1].holderSize, (Size{12, 12}));
}

// A picture that shows soon and would not fit even once everything gone by had gone lets nothing go: what went would
// only be decoded again when it comes back.
TEST_F(TextureCacheTest, WhatHasGoneByStaysWhileLettingItGoWouldNotMakeRoomEnough) {
    SoftwareDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .pixelBudget = 2 * 20 * 20});
    CountedPicture first(20), second(20);
    SoonPicture large(28); // more than half the budget
    cache.foresee({.soon = {{&large.texture}}});
    drawFrame(cache, {&first.texture});
    for (int wait = 0; wait < 300 && large.decoded == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(large.decoded, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    drawFrame(cache, {&second.texture}); // the first has gone by, and the large one is decoded
    drawFrame(cache, {&first.texture});
    EXPECT_EQ(first.decoded, 1) << "it was let go for a picture that still had no room";
}

// Starting the atlas over costs the decoding of all that it holds, so it does so only when it overflowed and a quarter
// of it is stale: neither a scene that overflows it by itself nor one that leaves another's pictures in an atlas with
// room to spare has its pictures decoded again.
TEST_F(TextureCacheTest, TheAtlasStartsOverOnlyOnceItOverflowedAndAQuarterOfItIsStale) {
    SoftwareDevice device(4, 4);
    const auto pictures = [](int count) {
        std::vector<std::unique_ptr<CountedPicture>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(std::make_unique<CountedPicture>(14));
        return made;
    };
    const auto draw = [](TextureCache& cache, const std::vector<std::unique_ptr<CountedPicture>>& shown) {
        std::vector<const Texture*> textures;
        for (const auto& picture : shown)
            textures.push_back(&picture->texture);
        drawFrame(cache, textures);
    };
    const auto decodedOnce = [](const std::vector<std::unique_ptr<CountedPicture>>& shown) {
        return std::ranges::all_of(shown, [](const auto& picture) { return picture->decoded == 1; });
    };
    {
        TextureCache cache(device, assets(), {.atlasSizes = {{32, 32}}, .staleFrames = 2});
        const auto five = pictures(5); // four fill the atlas
        for (int frame = 0; frame < 6; ++frame)
            draw(cache, five);
        EXPECT_TRUE(decodedOnce(five)) << "a scene that overflows the atlas by itself";
    }
    TextureCache cache(device, assets(), {.atlasSizes = {{64, 64}}, .staleFrames = 2});
    const auto before = pictures(6), after = pictures(2); // those before take more than a quarter
    draw(cache, before);
    for (int frame = 0; frame < 6; ++frame)
        draw(cache, after);
    draw(cache, before);
    EXPECT_TRUE(decodedOnce(before)) << "an atlas with room to spare, a quarter of it stale";
}

/// Counts the pixels of the textures that it holds, on an output whose size can change.
class ResizableDevice : public SoftwareDevice {
public:
    using SoftwareDevice::SoftwareDevice;
    Size outputSize() const override { return output; }
    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override {
        return std::make_unique<Counted>(SoftwareDevice::createTexture(width, height), livePixels,
                                         static_cast<std::size_t>(width) * height);
    }

    Size output{100, 100};
    std::size_t livePixels = 0;

private:
    struct Counted : DeviceTexture {
        Counted(std::unique_ptr<DeviceTexture> texture, std::size_t& live, std::size_t pixels)
            : inner(std::move(texture)), live(live), pixels(pixels) {
            live += pixels;
        }
        ~Counted() override { live -= pixels; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        void write(const Image& image, int left, int top) override { inner->upload(image, left, top); }
        std::unique_ptr<DeviceTexture> inner;
        std::size_t& live;
        std::size_t pixels;
    };
};

// Each size of a window draws its own glyphs, and its large pictures halved to suit it: passing through sizes must not
// leave their textures behind, whatever share of the window's side its frames are drawn at while it does.
TEST_F(TextureCacheTest, AfterARunOfResizesItHoldsWhatItHeldBefore) {
    for (const float frameScale : {1.0f, 0.5f}) {
        SCOPED_TRACE(frameScale);
        ResizableDevice device(4, 4);
        TextureCache cache(device, assets(), {.framesToSettle = 3});
        CountedPicture backdrop(1000);
        std::vector<std::unique_ptr<CountedPicture>> glyphs;
        const auto drawAt = [&](float side, int halvings, int glyph) {
            device.output = {side * frameScale, side * frameScale};
            const std::vector<TextureUse> drawn{{&backdrop.texture, halvings}, {&glyphs[glyph]->texture, 0}};
            cache.beginFrame(drawn, {}, frameScale);
            for (const TextureUse& use : drawn)
                cache.place(use.texture, use.halvings);
            cache.endFrame();
        };
        for (int i = 0; i < 3; ++i)
            glyphs.push_back(std::make_unique<CountedPicture>(10 + 10 * i));
        drawAt(100, 0, 0);
        drawAt(100, 0, 0);
        const std::size_t before = device.livePixels;
        for (int round = 0; round < 3; ++round) {
            drawAt(60, 1, 1);
            drawAt(30, 2, 2);
        }
        for (int frame = 0; frame < 3; ++frame) {
            drawAt(100, 0, 0);
            EXPECT_GT(device.livePixels, before)
                << "a window being resized does not decode what it shows in each frame";
        }
        drawAt(100, 0, 0);
        EXPECT_EQ(device.livePixels, before);
        EXPECT_EQ(backdrop.decoded, 3) << "once for each of its sizes";
    }
}

// Where frames take too long, the window draws them at three quarters of its side, then half: a smaller output, the
// same pictures, and glyphs of their own. Long after the step, no frame of the level starts the atlas over, which
// would decode in one frame all that it shows.
TEST_F(TextureCacheTest, FramesDrawnSmallerDecodeNothingAnewOnceTheScaleHasHeld) {
    ResizableDevice device(4, 4);
    TextureCache cache(device, assets(), {.framesToSettle = 3});
    CountedPicture hero(20), asteroid(30), exit(30);
    std::vector<std::unique_ptr<CountedPicture>> glyphs;
    for (int i = 0; i < 3; ++i)
        glyphs.push_back(std::make_unique<CountedPicture>(8 + i));
    // The exit is foreseen and loaded early, but not yet in sight.
    cache.foresee({.pictures = {{&hero.texture}, {&asteroid.texture}, {&exit.texture}}});
    int remade = 0;
    const auto playAt = [&](float scale, int glyph) {
        device.output = {100 * scale, 100 * scale};
        for (int frame = 0; frame < 10; ++frame) {
            drawFrame(cache, {&hero.texture, &asteroid.texture, &glyphs[glyph]->texture}, {}, scale);
            remade += cache.work().atlasRemade;
        }
    };
    playAt(1, 0);
    ASSERT_EQ(remade, 1) << "laid out once for what the level foresaw";
    playAt(0.75f, 1);
    playAt(0.5f, 2);
    EXPECT_EQ(remade, 1);
    EXPECT_EQ(hero.decoded + asteroid.decoded + exit.decoded, 3);
}

// A level foresees its pictures whole and draws a hole at 0.4 of its size, halved. Shown first after the foreseen
// pictures have filled the atlas, or before the whole one was loaded into the room kept for it, the hole takes the
// room of its whole picture, which the level does not draw, rather than have the atlas start over and decode again all
// that the frame shows.
TEST_F(TextureCacheTest, APictureForeseenWholeAndDrawnHalvedTakesTheRoomOfTheWholeOne) {
    struct Case {
        const char* when;
        int framesBefore;
        int holeDecoded;
    };
    // The frame that lays the atlas out loads nothing early, so after it the whole hole has only its room.
    for (const auto [when, framesBefore, holeDecoded] :
         {Case{"loaded early", 5, 2}, Case{"with its room kept", 1, 1}}) {
        SoftwareDevice device(4, 4);
        // Four pictures with their borders fill the smaller atlas, and no room is kept beyond them.
        TextureCache cache(device, assets(), {.atlasSizes = {{64, 64}, {128, 128}}, .unforeseenShare = 1000});
        CountedPicture hero(29), asteroid(29), exit(29), hole(29);
        cache.foresee({.pictures = {{&hero.texture}, {&asteroid.texture}, {&exit.texture}, {&hole.texture}}});
        int remade = 0;
        const auto draw = [&](const std::vector<TextureUse>& drawn) {
            cache.beginFrame(drawn, {});
            for (const TextureUse& use : drawn)
                cache.place(use.texture, use.halvings);
            remade += cache.work().atlasRemade;
            cache.endFrame();
        };
        for (int frame = 0; frame < framesBefore; ++frame)
            draw({{&hero.texture, 0}});
        ASSERT_EQ(hole.decoded, holeDecoded - 1) << when;
        for (int frame = 0; frame < 5; ++frame)
            draw({{&hero.texture, 0}, {&hole.texture, 1}});
        EXPECT_EQ(remade, 1) << when;
        EXPECT_EQ(cache.atlasSize(), (std::pair{64, 64})) << when;
        EXPECT_EQ(hero.decoded, 1) << when;
        EXPECT_EQ(hole.decoded, holeDecoded) << when << ": the whole one if early, then the halved one";
    }
}

// A board that covers the window hides a level's backdrops, which are loaded one a frame as they will show soon. A
// window resized faster than that hides them at halvings that it has left before they load: those must not load late
// and stay once the size has settled.
TEST_F(TextureCacheTest, PicturesHiddenAtSizesPassedDoNotLoadAfterTheResizes) {
    ResizableDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .framesToSettle = 3});
    CountedPicture board(10);
    std::vector<std::unique_ptr<CountedPicture>> backdrops;
    for (int i = 0; i < 4; ++i)
        backdrops.push_back(std::make_unique<CountedPicture>(64));
    const auto drawAt = [&](Size output, int halvings) {
        device.output = output;
        std::vector<TextureUse> hid;
        for (const auto& backdrop : backdrops)
            hid.push_back({&backdrop->texture, halvings});
        const std::vector<TextureUse> drawn{{&board.texture, 0}};
        cache.beginFrame(drawn, hid);
        cache.place(&board.texture, 0);
        cache.endFrame();
    };
    for (int frame = 0; frame < 8; ++frame)
        drawAt({100, 100}, 0);
    ASSERT_EQ(device.livePixels, 10 * 10 + 4 * 64 * 64) << "the hidden backdrops are held, to show soon";
    for (int round = 0; round < 3; ++round) {
        drawAt({60, 60}, 1);
        drawAt({30, 30}, 2);
    }
    for (int frame = 0; frame < 20; ++frame)
        drawAt({100, 100}, 0);
    // Once a size has settled, what it does not draw goes, hidden or not.
    EXPECT_EQ(device.livePixels, 10 * 10) << "backdrops hidden at the sizes passed were loaded after them";
}

/// Notes the most rows that reach any of its textures at once.
class RowCountingDevice : public SoftwareDevice {
public:
    using SoftwareDevice::SoftwareDevice;
    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override {
        return std::make_unique<Noted>(SoftwareDevice::createTexture(width, height), mostRows);
    }

    int mostRows = 0;

private:
    struct Noted : DeviceTexture {
        Noted(std::unique_ptr<DeviceTexture> texture, int& most) : inner(std::move(texture)), most(most) {}
        void write(const Image& image, int left, int top) override {
            most = std::max(most, image.height);
            inner->upload(image, left, top);
        }
        std::unique_ptr<DeviceTexture> inner;
        int& most;
    };
};

// A level's large backdrop may be both hidden under its title card and named to show soon. It reaches the device a
// few rows a frame, as what shows soon does, and never whole in one frame, which would make that frame late.
TEST_F(TextureCacheTest, ALargePictureHiddenThatShowsSoonReachesTheDeviceAFewRowsAFrame) {
    RowCountingDevice device(4, 4);
    TextureCache cache(device, assets(), {.largestInAtlas = 0, .rowsPerUpload = 4});
    CountedPicture card(8);
    SoonPicture backdrop(64);
    cache.foresee({.soon = {{&backdrop.texture}}});
    for (int frame = 0; frame < 60; ++frame) {
        drawFrame(cache, {&card.texture}, {&backdrop.texture});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    drawFrame(cache, {&backdrop.texture});
    EXPECT_EQ(cache.work().decoded + cache.work().uploads, 0) << "it was whole before it showed";
    EXPECT_EQ(backdrop.decoded, 1);
    EXPECT_LE(device.mostRows, 8) << "it reached the device whole";
}

// A picture that shows soon reaches the device a few rows a frame, and until it is whole its texture is held beside
// the rest. A frame that brings as much into sight as the budget holds must not keep it past the budget.
TEST_F(TextureCacheTest, APictureUnderWayGivesWayToAFrameThatFillsTheBudget) {
    ResizableDevice device(4, 4);
    constexpr int side = 400;
    constexpr std::size_t picture = std::size_t{side} * side;
    // Far too little time a frame to upload a picture of a row at a time.
    TextureCache cache(device, assets(),
                       {.largestInAtlas = 0,
                        .pixelBudget = 2 * picture,
                        .rowsPerUpload = 1,
                        .foresightPerFrame = std::chrono::microseconds{1}});
    SoonPicture soon(side);
    CountedPicture first(side), second(side);
    cache.foresee({.soon = {{&soon.texture}}});
    ASSERT_TRUE(drawUntil(cache, {}, [&] { return device.livePixels == picture; })) << "its upload began";

    drawFrame(cache, {&first.texture, &second.texture});
    EXPECT_LE(device.livePixels, 2 * picture);
    drawFrame(cache, {&first.texture, &second.texture});
    EXPECT_LE(device.livePixels, 2 * picture);
    EXPECT_EQ(first.decoded + second.decoded, 2);
}

TEST(AtlasTest, IsLaidOutAtTheSmallestSizeThatHoldsItsPicturesWithRoomToSpare) {
    SoftwareDevice device(4, 4);
    const TextureBudgets budgets{.atlasSizes = {{64, 64}, {128, 64}, {128, 128}}};
    struct Case {
        const char* what;
        std::vector<Atlas::Extent> sizes;
        std::size_t room, area;
        Atlas::Extent expected;
    };
    const std::vector<Case> cases{
        {"the smallest", {{30, 30}}, 1024, 0, {64, 64}},
        {"room to spare", {{30, 30}}, 5000, 0, {128, 64}},
        {"growing past the present size", {{30, 30}}, 0, 64 * 64, {128, 64}},
        {"no size has the room", {{30, 30}}, 100000, 0, {64, 64}},
        {"only the largest holds them", {{100, 62}, {100, 62}}, 0, 0, {128, 128}},
        {"none holds them", {{200, 200}}, 0, 0, {128, 128}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Atlas atlas(device, budgets);
        EXPECT_EQ(atlas.layOut(each.sizes, each.room, each.area), each.expected);
        EXPECT_EQ(atlas.size(), each.expected);
    }

    Atlas atlas(device, budgets);
    EXPECT_FALSE(atlas.takes({{10, 10}})) << "before it is laid out";
    EXPECT_TRUE(atlas.takes({}));
    atlas.layOut({}, 0, 0);
    EXPECT_TRUE(atlas.takes({{30, 30}, {30, 30}, {30, 30}, {30, 30}}));
    EXPECT_FALSE(atlas.takes({{30, 30}, {30, 30}, {30, 30}, {30, 30}, {30, 30}}));
    atlas.clear();
    atlas.layOut({}, 0, 100 * 100);
    EXPECT_TRUE(atlas.takes({{200, 200}})) << "at its largest, what does not fit stands alone";
}

} // namespace
} // namespace engine
