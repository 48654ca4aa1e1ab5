// The still layers of a sky kept drawn in a buffer, so a large window keeps pace: each frame must show exactly what
// drawing it directly would, redrawing only what changed, across resizes, cross-fades, clips and moving stars.

#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/fill/SoftwareDevice.h"
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace engine {
namespace {

/// Cuts what it holds to its own rectangle, from the bottom-left corner of the scene.
class Window : public Node {
public:
    explicit Window(Size size) {
        setSize(size);
        clipChildren();
    }
};

/// Makes targets as the window's device does, with sides rounded up to 64 pixels, so that a buffer is laid from the
/// output's part of a larger target; and counts them.
class RoundingDevice : public SoftwareDevice {
public:
    using SoftwareDevice::SoftwareDevice;

    RenderTarget createTarget(Size atLeast) override {
        ++targetsMade;
        const auto rounded = [](float side) { return std::ceil(side / 64) * 64; };
        return SoftwareDevice::createTarget({rounded(atLeast.width), rounded(atLeast.height)});
    }

    int targetsMade = 0;
};

/// A sky and a star drawn from a buffer, and a ship over them drawn every frame, on one renderer from frame to frame
/// as in the window.
class BufferTest : public RenderFixture {
protected:
    BufferTest() {
        Image gradient(100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                gradient.at(x, y) = {static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(2 * y), 90, 255};
        writePicture("sky.png", gradient);
        writePicture("star.png", {6, 6, white});
        writePicture("ship.png", {10, 10, red});
        far = &scene->add<Node>().setBuffersChildren(true);
        sky = &far->add<Sprite>("sky.png").setPosition({50, 50});
        star = &far->add<Sprite>("star.png").setPosition({20, 20});
        scene->add<Sprite>("ship.png").setPosition({70, 70});
    }

    const Image& drawn() {
        renderer.drawFrame(director());
        return device.image();
    }
    /// The same frame as drawn without the buffer.
    Image drawnDirectly() {
        far->setBuffersChildren(false);
        Image image = Screenshot::take().image;
        far->setBuffersChildren(true);
        return image;
    }
    /// The same, on an output of that size.
    Image drawnDirectly(int width, int height) {
        far->setBuffersChildren(false);
        SoftwareDevice direct(width, height);
        Renderer fresh(direct, assets());
        for (int frame = 0; frame < 3; ++frame)
            fresh.drawFrame(director());
        far->setBuffersChildren(true);
        return direct.image();
    }

    Node* far = nullptr;
    Node* sky = nullptr;
    Node* star = nullptr;
    RoundingDevice device{100, 100};
    Renderer renderer{device, assets()};
};

TEST_F(BufferTest, ShowsWhatItHoldsAsIfDrawnDirectlyAndIsDrawnAgainOnlyForAVisibleChange) {
    // The first frame, which a new screen waits for, makes no buffer; the second draws it whole.
    EXPECT_EQ(drawn().pixels, drawnDirectly().pixels);
    EXPECT_EQ(renderer.buffers().drawn + renderer.buffers().kept, 0);
    EXPECT_EQ(drawn().pixels, drawnDirectly().pixels);
    EXPECT_EQ(renderer.buffers().drawn, 1);
    drawn();
    EXPECT_EQ(renderer.buffers().kept, 1);
    // Laying the buffer and the ship is all that a frame that keeps it fills.
    EXPECT_NEAR(renderer.outputsFilled(), 1.01, 0.001);

    struct Change {
        const char* what;
        std::function<void()> make;
        bool visible;
    };
    const std::vector<Change> changes{
        {"a star moved by a fifth of a pixel",
         [&] {
             star->setPosition({20.2f, 20});
         },
         false},
        {"a star moved by three pixels",
         [&] {
             star->setPosition({23, 20});
         },
         true},
        {"a star dimmed by a level", [&] { star->setOpacity(254); }, false},
        {"a star dimmed by a fifth", [&] { star->setOpacity(200); }, true},
        {"a star hidden", [&] { star->setVisible(false); }, true},
        {"the sky turned by a tenth of a degree", [&] { sky->setRotation(0.1f); }, false},
        {"the sky turned by two degrees", [&] { sky->setRotation(2); }, true},
        {"a star added",
         [&] {
             far->add<Sprite>("star.png").setPosition({80, 30}).setTag(1);
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        star->setPosition({20, 20}).setOpacity(255).setVisible(true);
        sky->setRotation(0);
        if (Node* added = far->childWithTag(1))
            added->remove();
        tick();
        const Image before = drawn();
        drawn();
        change.make();
        tick();
        EXPECT_EQ(drawn().pixels, change.visible ? drawnDirectly().pixels : before.pixels);
        EXPECT_EQ(renderer.buffers().drawn, change.visible ? 1 : 0);
    }
}

TEST_F(BufferTest, OnlyTheTilesWhereSomethingChangedAreDrawnAgain) {
    for (int frame = 0; frame < 3; ++frame)
        drawn();
    star->setPosition({22, 20});
    tick();
    EXPECT_EQ(drawn().pixels, drawnDirectly().pixels);
    // The star's two tiles of sixteen, the sky within them, the star, the laid buffer and the ship.
    EXPECT_NEAR(renderer.outputsFilled(), 1 + 2.0 / 16 + 0.0036 + 0.01, 0.001);
}

TEST_F(BufferTest, ASkyThatDriftsEvenlyIsDrawnAgainAPartInEveryFrameNotAllInEveryOther) {
    // As a star field drifts with the camera at a tenth of its pace, by a part of a pixel a frame over the whole
    // buffer. Laying the buffer and the ship fills 1.01 of the window; the rest is the sky and the star drawn again.
    struct Case {
        float pace;               ///< Pixels a frame.
        double least, most, mean; ///< What the frames fill, the laid buffer included.
    };
    for (const auto& [pace, least, most, mean] : {
             Case{0.5f, 1.45, 1.55, 1.5},  // half the rows in every frame, not all in every other
             Case{0.25f, 1.0, 1.55, 1.26}, // half in every other frame: no row more often than at a whole pixel
         }) {
        far->setBuffersChildren(false);
        drawn();
        far->setBuffersChildren(true);
        for (int frame = 0; frame < 3; ++frame)
            drawn();
        std::vector<double> filled;
        for (int frame = 1; frame <= 16; ++frame) {
            sky->setPosition({50 + pace * static_cast<float>(frame), 50});
            tick();
            drawn();
            filled.push_back(renderer.outputsFilled());
        }
        const auto [fewest, largest] = std::ranges::minmax(filled);
        EXPECT_GE(fewest, least) << pace << " pixels a frame";
        EXPECT_LE(largest, most) << pace << " pixels a frame";
        EXPECT_NEAR(std::accumulate(filled.begin(), filled.end(), 0.0) / 16, mean, 0.02) << pace << " pixels a frame";
        sky->setPosition({50, 50});
    }
}

// A window dragged by its corner has an output of another size in nearly every frame. Each would otherwise leave a
// target of its own behind in the driver.
TEST_F(BufferTest, ATargetServesEveryOutputThatFitsInItAndShowsAsIfDrawnDirectly) {
    struct Output {
        int width, height;
        int targetsMade; ///< By then.
    };
    drawn();
    for (const auto [width, height, targetsMade] :
         {Output{100, 100, 1}, {90, 120, 1}, {128, 128, 1}, {130, 100, 2}, {60, 60, 2}, {140, 140, 3}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        device.resize(width, height);
        const Image direct = drawnDirectly(width, height);
        // Drawn whole for the new size, then kept.
        EXPECT_EQ(drawn().pixels, direct.pixels);
        EXPECT_EQ(renderer.buffers().drawn, 1);
        EXPECT_EQ(drawn().pixels, direct.pixels);
        EXPECT_EQ(renderer.buffers().kept, 1);
        EXPECT_EQ(device.targetsMade, targetsMade);
    }
}

// The same pictures at the same points show elsewhere once the output shows more or less of the scene.
TEST_F(BufferTest, ABufferIsDrawnAgainWhenTheVisibleAreaOrItsScaleChanges) {
    for (const Size design : {Size{50, 50}, Size{100, 50}}) {
        SCOPED_TRACE(design.width);
        view().setDesignResolution({100, 100}, FitPolicy::NoBorder);
        for (int frame = 0; frame < 3; ++frame)
            drawn();
        view().setDesignResolution(design, FitPolicy::NoBorder);
        tick();
        EXPECT_EQ(drawn().pixels, drawnDirectly().pixels);
        EXPECT_EQ(renderer.buffers().drawn, 1);
    }
}

TEST_F(BufferTest, ScenesThatEachHoldOneCrossFadeAsIfTheirBuffersWereDrawnDirectly) {
    drawn();
    drawn();
    auto next = std::make_unique<Layer>();
    Node& nextFar = next->add<Node>().setBuffersChildren(true);
    nextFar.add<Sprite>("sky.png").setPosition({50, 50}).setRotation(90);
    Node& drifting = nextFar.add<Sprite>("star.png");
    director().crossFadeTo(std::move(next), 0.1f);
    // The old scene's buffer is kept from before. The new scene's first frame draws its pictures directly; then its
    // buffer is drawn whole, kept, and drawn again in part.
    const std::array xs{40.0f, 40.0f, 40.0f, 45.0f};
    for (std::size_t frame = 0; frame < xs.size(); ++frame) {
        SCOPED_TRACE(frame);
        drifting.setPosition({xs[frame], 40});
        tick();
        const Image& buffered = drawn();
        EXPECT_EQ(renderer.buffers().drawn + renderer.buffers().kept, frame == 0 ? 1 : 2);
        nextFar.setBuffersChildren(false);
        EXPECT_EQ(buffered.pixels, drawnDirectly().pixels);
        nextFar.setBuffersChildren(true);
    }
}

// What a tile shows depends on more than where its pictures lie and how they are tinted: on the clips around them, and
// on the part of a picture that is drawn.
TEST_F(BufferTest, AClipOrAPartThatGrowsIsDrawnAgain) {
    far->setVisible(false);
    Node& clipped = scene->add<Window>(Size{60, 100});
    Node& buffered = clipped.add<Node>().setBuffersChildren(true);
    buffered.add<Sprite>("sky.png").setPosition({50, 50});
    Node& inner = buffered.add<Window>(Size{30, 30});
    inner.add<Sprite>("star.png").setScale(20);
    auto& bar = buffered.add<ProgressTimer>("ship.png", ProgressTimer::Kind::Bar);
    bar.setPosition({45, 50});

    struct Change {
        const char* what;
        std::function<void(bool grown)> make;
    };
    const std::vector<Change> changes{
        {"the clip around the buffer",
         [&](bool grown) {
             clipped.setSize({grown ? 90.0f : 60.0f, 100});
         }},
        {"a clip within it",
         [&](bool grown) {
             inner.setSize({grown ? 45.0f : 30.0f, 30});
         }},
        {"the part of a bar that shows", [&](bool grown) { bar.setPercentage(grown ? 100 : 50); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        for (const Change& each : changes)
            each.make(false);
        tick();
        drawn();
        drawn();
        change.make(true);
        tick();
        EXPECT_EQ(drawn().pixels, Screenshot::take().image.pixels);
        EXPECT_EQ(renderer.buffers().drawn, 1);
    }
}

// A buffer more for each run of still layers pays where the threads each have so many pixels to fill that laying the
// still layers again costs them much of a frame's time: a large window on a small machine.
TEST(BufferRule, StillLayersAreBufferedApartOnlyWhereEachThreadHasManyPixelsToFill) {
    struct Case {
        Size window;
        int threads;
        bool apart;
    };
    for (const auto& [window, threads, apart] : {
             Case{{960, 1440}, 2, true}, Case{{960, 1440}, 3, true}, Case{{960, 1440}, 4, false},
             Case{{640, 960}, 1, true}, Case{{640, 960}, 2, false}, Case{{800, 1000}, 2, false},
             Case{{1440, 2160}, 4, true}, Case{{960, 1440}, 0, false}, // a driver fills them, on threads of its own
         })
        EXPECT_EQ(FillTradeOffs::stillLayersApartFor(window, threads), apart)
            << window.width << " x " << window.height << " on " << threads << " threads";
}

/// Fills as the window's device does where each of its threads has many pixels to fill: what is opaque is laid
/// without blending, as it is in the window.
class DearDevice : public SoftwareDevice {
public:
    DearDevice(int width, int height) : SoftwareDevice(width, height) { layOpaqueUnblended(); }

    FillTradeOffs fillTradeOffs() const override {
        FillTradeOffs tradeOffs = SoftwareDevice::fillTradeOffs();
        tradeOffs.buffersStillLayersApart = apart;
        return tradeOffs;
    }

    bool apart = true;
};

// A sky with a star that drifts a pixel or more every frame in the midst of its layers, as Turbulent Space's stars and
// spiral do: where filling is dear the star is drawn directly, over the still layers under it and under those over
// it, each from a buffer that it leaves as it was.
TEST_F(BufferTest, WhereFillingIsDearALayerThatMovesLeavesTheBufferAndTheStillLayersAroundItKeepTheirs) {
    Image veil(50, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x)
            veil.at(x, y) = {0, static_cast<std::uint8_t>(4 * x), 0, static_cast<std::uint8_t>(4 * x)};
    writePicture("veil.png", veil);
    star->setLeavesBufferWhereDear(true);
    struct Case {
        const char* what;
        bool apart, veiled;
        int kept; ///< Buffers laid as they were, while the star drifts.
    };
    for (const auto& [what, apart, veiled, kept] : {
             Case{"a veil over the star", true, true, 2},
             Case{"nothing over the star", true, false, 1},
             Case{"all in one buffer where filling is cheap", false, true, 0},
         }) {
        SCOPED_TRACE(what);
        // Over the left half, and a still star beyond it: the buffer over the drifting star holds both.
        Node* over = veiled ? &far->add<Sprite>("veil.png").setPosition({25, 50}) : nullptr;
        Node* still = veiled ? &far->add<Sprite>("star.png").setPosition({80, 80}) : nullptr;
        DearDevice dear(100, 100);
        dear.apart = apart;
        Renderer drawing(dear, assets());
        for (int frame = 0; frame < 6; ++frame) {
            star->setPosition({20 + 3 * static_cast<float>(frame), 20});
            tick();
            drawing.drawFrame(director());
            EXPECT_EQ(dear.image().pixels, drawnDirectly().pixels) << "frame " << frame;
            // The first frame draws all directly, and each after it makes one buffer at most.
            EXPECT_LE(drawing.buffers().drawn, frame == 0 ? 0 : 1) << "frame " << frame;
            if (frame >= 3) {
                EXPECT_EQ(drawing.buffers().kept, kept) << "frame " << frame;
                EXPECT_EQ(drawing.buffers().drawn, apart ? 0 : 1) << "frame " << frame;
                // Laid over what lies under it only where its pictures lie, from the veil's left edge to the
                // still star's right one: the sky's buffer, that, the drifting star and the ship.
                if (apart && veiled) {
                    EXPECT_NEAR(drawing.outputsFilled(), 1 + 0.83 + 0.0036 + 0.01, 0.005) << "frame " << frame;
                }
            }
        }
        if (over) {
            over->remove();
            still->remove();
        }
    }
}

// A title card over a level's sky foresees what the frames will fill once it goes, so that they are drawn at the size
// that they can keep pace at before they show: the sky's still layers laid from their buffers, the buffer over the
// drifting star where its banks of dust lie, a third of the view, and what moves drawn directly; not all that the
// buffers hold drawn again in every frame, each laid over the whole view. Where all is in one buffer, the star is drawn
// again in it with what lies under it, so there it is foreseen as no less than that.
TEST_F(BufferTest, WhatACardHidFromTheSkyIsForeseenAsTheFramesFillItOnceTheCardGoes) {
    Image bank(100, 34, {40, 30, 20, 128});
    writePicture("bank.png", bank);
    writePicture("card.png", {100, 100, blue});
    star->setLeavesBufferWhereDear(true);
    struct Case {
        const char* what;
        bool apart, banked;
    };
    for (const auto& [what, apart, banked] : {
             Case{"banks of dust over the foot of the sky", true, true},
             Case{"nothing over the star", true, false},
             Case{"all in one buffer where filling is cheap", false, true},
         }) {
        SCOPED_TRACE(what);
        Node* dust = banked ? &far->add<Sprite>("bank.png").setPosition({50, 17}) : nullptr;
        Node& card = scene->add<Sprite>("card.png").setPosition({50, 50}).setZ(1);
        DearDevice dear(100, 100);
        dear.apart = apart;
        Renderer drawing(dear, assets());
        auto drawFrame = [&, frame = 0]() mutable {
            star->setPosition({20 + 3 * static_cast<float>(frame++), 20});
            tick();
            drawing.drawFrame(director());
        };
        for (int frame = 0; frame < 3; ++frame)
            drawFrame();
        ASSERT_EQ(dear.image().at(50, 50), blue);
        const double foreseen = drawing.outputsHidden();
        card.remove();
        // The first frames make the buffers; from then on they are laid.
        for (int frame = 0; frame < 5; ++frame)
            drawFrame();
        EXPECT_EQ(dear.image().pixels, drawnDirectly().pixels);
        if (apart)
            EXPECT_NEAR(foreseen, drawing.outputsFilled(), 0.01);
        else
            EXPECT_GE(foreseen, drawing.outputsFilled());
        if (dust)
            dust->remove();
    }
}

// Where the drifting star lies within a clip inside the buffer, the buffer cannot end there: it would be laid over the
// clip alone, and what it holds outside the clip would not show. The star stays in the buffer, drawn again each frame.
TEST_F(BufferTest, WhereFillingIsDearALayerThatMovesWithinAClipInsideTheBufferStaysInIt) {
    Node& inner = far->add<Window>(Size{60, 60});
    Node& drifting = inner.add<Sprite>("star.png").setLeavesBufferWhereDear(true);
    DearDevice dear(100, 100);
    Renderer drawing(dear, assets());
    for (int frame = 0; frame < 5; ++frame) {
        drifting.setPosition({20 + 3 * static_cast<float>(frame), 30});
        tick();
        drawing.drawFrame(director());
        EXPECT_EQ(dear.image().pixels, drawnDirectly().pixels) << "frame " << frame;
        EXPECT_EQ(drawing.buffers().kept, 0) << "frame " << frame;
    }
}

} // namespace
} // namespace engine
