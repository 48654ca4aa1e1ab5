// What reaches the screen from a scene: pictures without seams or stray pixels, each decoded once and ready before it
// shows, kept sharp when frames are drawn smaller, and a renderer that stops at once when called out of order.

#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/fill/SoftwareDevice.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <numbers>
#include <thread>

namespace engine {
namespace {

using DrawingTest = RenderFixture;

/// Writes down what a renderer asks of it, in order: "make WxH", "upload", "drop WxH", "submit", "draw", and counts
/// the pixels of the textures that it holds.
class RecordingDevice : public SoftwareDevice {
public:
    using SoftwareDevice::SoftwareDevice;

    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        calls.push_back("make " + size);
        return std::make_unique<Recorded>(SoftwareDevice::createTexture(width, height), *this, size,
                                          static_cast<std::size_t>(width) * height);
    }
    void submit() override { calls.push_back("submit"); }
    void draw(const DeviceTexture& texture, std::span<const Vertex> triangles) override {
        calls.push_back("draw");
        SoftwareDevice::draw(*static_cast<const Recorded&>(texture).inner, triangles);
    }

    std::vector<std::string> calls;
    std::size_t livePixels = 0;

private:
    struct Recorded : DeviceTexture {
        Recorded(std::unique_ptr<DeviceTexture> texture, RecordingDevice& device, std::string size, std::size_t pixels)
            : inner(std::move(texture)), device(device), size(std::move(size)), pixels(pixels) {
            device.livePixels += pixels;
        }
        ~Recorded() override {
            device.calls.push_back("drop " + size);
            device.livePixels -= pixels;
        }
        Recorded(const Recorded&) = delete;
        Recorded& operator=(const Recorded&) = delete;
        void write(const Image& image, int left, int top) override {
            device.calls.push_back("upload");
            inner->upload(image, left, top);
        }

        std::unique_ptr<DeviceTexture> inner;
        RecordingDevice& device;
        std::string size;
        std::size_t pixels;
    };
};

// Each upload takes a millisecond, so that the frame's share of time ends with the picture half uploaded.
class SlowDevice : public RecordingDevice {
public:
    using RecordingDevice::RecordingDevice;
    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override {
        return std::make_unique<Slow>(RecordingDevice::createTexture(width, height));
    }
    void draw(const DeviceTexture& texture, std::span<const Vertex> triangles) override {
        RecordingDevice::draw(*static_cast<const Slow&>(texture).inner, triangles);
    }

private:
    struct Slow : DeviceTexture {
        explicit Slow(std::unique_ptr<DeviceTexture> texture) : inner(std::move(texture)) {}
        void write(const Image& image, int left, int top) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            inner->upload(image, left, top);
        }
        std::unique_ptr<DeviceTexture> inner;
    };
};

TEST_F(DrawingTest, PicturesStandUprightAndGlowsShareTheirDrawCall) {
    Image flag(20, 20, red);
    std::fill_n(flag.pixels.begin(), 200, blue);
    writePicture("flag.png", flag);
    writePicture("glow.png", {4, 40, green});
    scene->add<Sprite>("flag.png").setPosition({50, 50});
    scene->add<Sprite>("glow.png").setBlend(Blend::Additive).setPosition({50, 50});

    EXPECT_EQ(seenAt(40, 59), blue);
    EXPECT_EQ(seenAt(59, 40), red);
    EXPECT_EQ(seenAt(60, 40), black);
    EXPECT_EQ(seenAt(50, 45), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(Screenshot::take().drawCalls, 1);
}

TEST_F(DrawingTest, ATurnedTranslucentPictureHasNoSeamAndTakesNothingFromItsAtlasNeighbours) {
    writePicture("red.png", {2, 2, red});
    writePicture("white.png", {2, 2, white});
    scene->add<Sprite>("red.png").setZ(-1).setScale(200);
    scene->add<Sprite>("white.png").setPosition({50, 50}).setScale(80).setRotation(45).setOpacity(100);
    EXPECT_EQ(Screenshot::take().image.pixels, Image(100, 100, {255, 100, 100, 255}).pixels);
}

TEST_F(DrawingTest, APictureFiltersTheSameWhereverTheAtlasLaysIt) {
    // Hard edges, enlarged and turned, so that nearly every edge pixel mixes texels in its own proportion.
    const Texture ring{"ring", {9, 7}, [] {
                           Image image(9, 7);
                           for (int y = 0; y < 7; ++y)
                               for (int x = 0; x < 9; ++x)
                                   if (std::abs((x - 4) * (x - 4) + (y - 3) * (y - 3) - 8) < 5)
                                       image.at(x, y) = Pixel{255, 200, 40, 255};
                           return image;
                       }};
    // Its corners lie half way between the parts of a texel that a device tells apart, where rounding that depends on
    // the place could go either way.
    const TexelRect cut{{1.5f / texelParts, 0.5f / texelParts}, {8 + 99.0f / texelParts, 6 + 60.0f / texelParts}};
    scene->add<Sprite>(SpriteFrame{&ring, cut, cut.size}).setPosition({40, 45}).setScale(3.7f).setRotation(17);
    const auto drawn = [] {
        RecordingDevice device(100, 100);
        Renderer renderer(device, assets());
        renderer.drawFrame(director());
        return std::pair{device.calls.front(), device.image()};
    };
    const auto [alone, pixelsAlone] = drawn();
    ASSERT_GT(std::ranges::count_if(pixelsAlone.pixels, [](Pixel p) { return p.g > 0 && p.g < 200; }), 100)
        << "edges to compare";

    // Placed first, and showing only in the top right corner, these lay the ring elsewhere in the atlas: below a
    // wide one, beside others in an atlas twice as wide, in one three times as wide.
    const std::vector<std::vector<Size>> crowds{
        {{510, 100}}, {{300, 170}, {90, 333}, {257, 260}, {31, 45}}, std::vector(5, Size{380, 380})};
    std::vector<std::vector<Texture>> held; // until the removed sprites are gone too
    for (const std::vector<Size>& crowd : crowds) {
        std::vector<Node*> last;
        for (const auto& child : scene->children())
            if (child->z() < 0)
                last.push_back(child.get());
        for (Node* child : last)
            child->remove();
        std::vector<Texture>& others = held.emplace_back();
        for (const Size size : crowd)
            others.push_back({"other", size, [size] {
                                  return Image(static_cast<int>(size.width), static_cast<int>(size.height), blue);
                              }});
        for (const Texture& other : others)
            scene->add<Sprite>(SpriteFrame{&other, {{}, other.size}, other.size})
                .setPosition({95 + other.size.width / 2, 95 + other.size.height / 2})
                .setZ(-1);
        const auto [atlas, pixels] = drawn();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 90; ++x)
                ASSERT_EQ(pixelsAlone.at(x, y), pixels.at(x, y)) << "at " << x << ", " << y << " in an atlas " << atlas;
    }
}

// What lies within half a view of the visible area may come into sight within frames, so a renderer can decode its
// picture ahead; what lies further, or shows, is not near.
TEST_F(DrawingTest, WhatIsLeftOutJustOutOfSightIsNear) {
    writePicture("a.png", {10, 10, white});
    writePicture("b.png", {10, 10, white});
    writePicture("c.png", {10, 10, white});
    writePicture("d.png", {10, 10, white});
    const SpriteFrame a = assets().picture("a.png"), b = assets().picture("b.png"), c = assets().picture("c.png"),
                      d = assets().picture("d.png");
    Canvas canvas(view());
    canvas.drawFrame(a, a.size, {.tx = 145}, {});
    canvas.drawFrame(b, b.size, {.tx = -70, .ty = 155}, {});
    canvas.drawFrame(b, b.size, {.tx = 161}, {});
    canvas.drawFrame(c, c.size, {.tx = 50}, {});
    // Turned by 45 degrees beyond the view's corner, its bounds reach into the view and it does not: it draws nothing,
    // and is as near as one beside the view.
    const float turn = std::numbers::sqrt2_v<float> / 2, half = 5 * std::numbers::sqrt2_v<float>;
    canvas.drawFrame(d, d.size, {.a = turn, .b = turn, .c = -turn, .d = turn, .tx = 105, .ty = 105 - half}, {});
    EXPECT_TRUE(std::ranges::none_of(canvas.commands(), [&](const DrawCommand& command) {
        return command.texture == d.texture;
    })) << "the fixture's sprite lies outside the view";
    EXPECT_EQ(std::vector(canvas.near().begin(), canvas.near().end()),
              (std::vector<TextureUse>{{a.texture}, {d.texture}}));
    canvas.reset(view().frameSize(), view().visibleArea());
    EXPECT_TRUE(canvas.near().empty());
}

TEST_F(DrawingTest, NothingIsDrawnOutsideTheClipTheScreenOrTheTexture) {
    writePicture("a.png", {10, 10, white});
    const SpriteFrame frame = assets().picture("a.png");
    Canvas canvas(view());
    canvas.drawFrame(frame, frame.size, {.tx = 101}, {});
    EXPECT_TRUE(canvas.vertices().empty());

    canvas.pushClip({{4, 0}, {50, 50}});
    canvas.drawFrame(frame.cut({30, 10}), {30, 10}, {}, {});
    ASSERT_FALSE(canvas.vertices().empty());
    for (const Vertex& vertex : canvas.vertices()) {
        EXPECT_NEAR(std::abs(vertex.position.x - 7), 3, 1e-4);
        EXPECT_NEAR(vertex.texel.x, vertex.position.x, 1e-4);
    }
}

TEST_F(DrawingTest, ACrossFadeFlattensTheOldSceneFirst) {
    scene->add<ColorLayer>(Color{0, 255, 0}, 255);
    scene->add<ColorLayer>(Color{255, 0, 0}, 255);
    director().crossFadeTo(std::make_unique<ColorLayer>(Color{0, 0, 255}, 255), 1);
    tick(30);
    EXPECT_EQ(seenAt(50, 50), (Pixel{127, 0, 128, 255}));
}

TEST_F(DrawingTest, TexturesAreDecodedOnceWhileDrawnAndMakeRoomWhenNot) {
    Sprite& sprite = scene->add<Sprite>();
    for (const int side : {380, 1000}) { // in the atlas, and alone
        SCOPED_TRACE(side);
        SoftwareDevice device(4, 4);
        Renderer renderer(device, assets());
        const Size size{static_cast<float>(side), static_cast<float>(side)};
        int decoded = 0;
        const auto decode = [&] { return ++decoded, Image(side, side, red); };
        const std::vector textures(30, Texture{"test", size, decode});
        const auto show = [&](const Texture& texture) {
            sprite.setFrame({&texture, {{}, size}, size}).setScale(100);
            for (int frame = 0; frame < 10; ++frame)
                renderer.drawFrame(director());
            EXPECT_EQ(device.image().at(1, 1), red);
        };
        std::ranges::for_each(textures, show);
        EXPECT_LE(decoded, 31) << "only the one on show while the atlas is renewed may be decoded twice";
        decoded = 0;
        show(textures.back());
        show(textures.front());
        EXPECT_EQ(decoded, 1);
        sprite.setFrame({});
    }
}

TEST_F(DrawingTest, AFrameDrawnSmallerForAWhileDecodesNoPictureAnew) {
    // A window that draws its frames at half its side while they cannot keep pace.
    struct Scaled : SoftwareDevice {
        Scaled() : SoftwareDevice(100, 100) {}
        float frameScale() const override { return scale; }
        float scale = 1;
    } device;
    Renderer renderer(device, assets());
    int decoded = 0;
    const Texture texture{"test", {200, 200}, [&] { return ++decoded, Image(200, 200, red); }};
    scene->add<Sprite>().setFrame({&texture, {{}, {200, 200}}, {200, 200}}).setScale(0.5f).setPosition({50, 50});
    for (const float scale : {1.0f, 0.5f, 1.0f}) {
        device.scale = scale;
        device.resize(static_cast<int>(100 * scale), static_cast<int>(100 * scale));
        for (int frame = 0; frame < 5; ++frame)
            renderer.drawFrame(director());
        EXPECT_EQ(device.image().at(device.image().width / 2, device.image().height / 2), red) << scale;
    }
    EXPECT_EQ(decoded, 1) << "a picture was decoded again for the frame's smaller size";
}

TEST_F(DrawingTest, AFrameDrawnSmallerShowsWhatItKeepsSharpAsAtTheWindowsPixels) {
    // A window of 100 x 100: a blue sky, a veil of green at half its opacity over all, then a red square from 30 to
    // 40 across that is kept sharp, and moves a pixel a frame, and a line of text, which every label is. At half the
    // window's side, the sky and the veil are drawn at the frame's pixels and the square and the text at the window's,
    // over them: where the sky and the veil are even, all that shows is as at the window's pixels, and nothing of
    // where the square was.
    std::filesystem::copy(RESOURCES_DIR "/SpaceRanger.ttf", folder / "face.ttf");
    const Texture sky{"sky", {100, 100}, [] { return Image(100, 100, blue); }};
    const Texture veil{"veil", {100, 100}, [] { return Image(100, 100, {0, 128, 0, 128}); }};
    const Texture square{"square", {10, 10}, [] { return Image(10, 10, red); }};
    scene->add<Sprite>(SpriteFrame{&sky, {{}, {100, 100}}, {100, 100}}).setPosition({50, 50});
    scene->add<Sprite>(SpriteFrame{&veil, {{}, {100, 100}}, {100, 100}}).setPosition({50, 50});
    Node& kept = scene->add<Sprite>(SpriteFrame{&square, {{}, {10, 10}}, {10, 10}}).setKeptSharp(true);
    scene->add<Label>("HéH 42", TextStyle{"face", 14}).setPosition({50, 80});
    SoftwareDevice whole(100, 100);
    Renderer atItsPixels(whole, assets());
    struct Scaled : SoftwareDevice {
        Scaled() : SoftwareDevice(50, 50) { keepSharpAt({100, 100}); }
        float frameScale() const override { return 0.5f; }
    } half;
    Renderer atHalfTheSide(half, assets());
    for (int frame = 0; frame < 3; ++frame) {
        kept.setPosition({35.0f + static_cast<float>(frame), 35});
        atItsPixels.drawFrame(director());
        atHalfTheSide.drawFrame(director());
        const Image& expected = whole.image();
        const Image& shown = half.image();
        ASSERT_EQ(shown.width, 100);
        int apart = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                apart += shown.at(x, y) != expected.at(x, y) ? 1 : 0;
        EXPECT_EQ(apart, 0) << "pixels apart, frame " << frame;
        EXPECT_EQ(shown.at(30 + frame, 65), red);
        EXPECT_EQ(shown.at(29 + frame, 65), (Pixel{0, 128, 127, 255}));
        // The sky and the veil over all at the frame's pixels, the square a hundredth of the window's, and the text.
        EXPECT_GT(atHalfTheSide.outputsFilled(), 2.01);
        EXPECT_LT(atHalfTheSide.outputsFilled(), 2.1);
    }
}

TEST_F(DrawingTest, WhatIsDrawnAfterANodeKeptSharpStaysSharpThoughAPictureHidesThatNode) {
    // Half the side of a window of 100 x 100: a node kept sharp, a blue layer that hides all before it, then a red
    // square from 30 to 40 across.
    SoftwareDevice device(50, 50);
    device.keepSharpAt({100, 100});
    const Texture square{"square", {10, 10}, [] { return Image(10, 10, red); }};
    scene->add<Node>().setKeptSharp(true);
    scene->add<ColorLayer>(Color{0, 0, 255}, 255);
    scene->add<Sprite>(SpriteFrame{&square, {{}, {10, 10}}, {10, 10}}).setPosition({35, 35});
    Renderer renderer(device, assets());
    renderer.drawFrame(director());
    const Image& shown = device.image();
    ASSERT_EQ(shown.width, 100);
    EXPECT_EQ(shown.at(30, 65), red);
    EXPECT_EQ(shown.at(29, 65), blue);
}

TEST_F(DrawingTest, AFrameThatKeptSharpLeavesItsOwnPixelsForTheNextWhateverTheWindowBecomesBetween) {
    // A frame of 50 x 50 under a window of 100 x 100 that shrinks to the frame's own pixels, or grows by one while the
    // frame keeps its size, after a frame that kept what it drew at the window's pixels.
    const Texture sky{"sky", {100, 100}, [] { return Image(100, 100, blue); }};
    scene->add<Node>()
        .setBuffersChildren(true)
        .add<Sprite>(SpriteFrame{&sky, {{}, {100, 100}}, {100, 100}})
        .setPosition({50, 50});
    scene->add<Node>().setKeptSharp(true);
    for (const float becomes : {50.0f, 101.0f}) {
        SoftwareDevice device(50, 50);
        device.keepSharpAt({100, 100});
        Renderer renderer(device, assets());
        renderer.drawFrame(director());
        device.image();
        device.keepSharpAt({becomes, becomes});
        // The buffer is made anew for the new size, then laid.
        for (int frame = 0; frame < 2; ++frame) {
            renderer.drawFrame(director());
            const Image& shown = device.image();
            ASSERT_EQ(shown.width, static_cast<int>(becomes));
            EXPECT_EQ(shown.at(25, 25), blue) << "a window of " << becomes << ", frame " << frame;
        }
    }
}

TEST_F(DrawingTest, APurgedScenesPicturesGoBeforeTheNextOnesAreDecoded) {
    RecordingDevice device(4, 4);
    Renderer renderer(device, assets());
    const Size size{1000, 1000};
    std::size_t heldWhileDecoding = 0;
    const Texture gone{"gone", size, [] { return Image(1000, 1000, red); }};
    const Texture next{"next", size, [&] { return heldWhileDecoding = device.livePixels, Image(1000, 1000, green); }};
    Sprite& sprite = scene->add<Sprite>(SpriteFrame{&gone, {{}, size}, size});
    sprite.setScale(100);
    renderer.drawFrame(director());
    assets().purge();
    sprite.setFrame({&next, {{}, size}, size});
    renderer.drawFrame(director());
    EXPECT_EQ(device.image().at(1, 1), green);
    EXPECT_EQ(heldWhileDecoding, 0);
}

// A driver that draws a frame after it is given whole keeps what the last frame drew, destroyed or not, until it is
// handed more; and uploading to a texture that a queued draw uses makes it draw the frame in parts.
TEST_F(DrawingTest, AFrameUploadsBeforeItDrawsAndHandsOverWhatWentBeforeMakingMore) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    const auto texture = [&](const char* name, int side, Pixel color) {
        return Texture{name, {static_cast<float>(side), static_cast<float>(side)}, [&device, side, color, name] {
                           device.calls.push_back(std::string("decode ") + name);
                           return Image(side, side, color);
                       }};
    };
    const Texture gone = texture("gone", 1000, red);
    const Texture next = texture("next", 1000, green);
    std::vector<Texture> small;
    for (const Pixel color : {red, green, blue})
        small.push_back(texture("small", 10, color));
    std::vector<Sprite*> shown;
    const auto show = [&](const Texture& texture, Vec2 at, float scale) {
        const Size size = texture.size;
        Sprite& sprite = scene->add<Sprite>(SpriteFrame{&texture, {{}, size}, size});
        sprite.setPosition(at).setScale(scale);
        shown.push_back(&sprite);
    };
    show(gone, {50, 50}, 1); // at a texel a pixel, so that it stands alone
    for (const Texture& each : small)
        show(each, {20, 20}, 1);
    renderer.drawFrame(director());
    const auto firstDraw = std::ranges::find(device.calls, "draw");
    EXPECT_EQ(std::ranges::count(device.calls, "upload"), std::count(device.calls.begin(), firstDraw, "upload"))
        << "the atlas was uploaded to after it was drawn from";

    device.calls.clear();
    assets().purge();
    for (Sprite* sprite : shown)
        sprite->setVisible(false);
    show(next, {50, 50}, 1);
    renderer.drawFrame(director());
    EXPECT_EQ(device.image().at(50, 50), green);
    device.calls.resize(std::ranges::find(device.calls, "draw") - device.calls.begin());
    EXPECT_EQ(device.calls, (std::vector<std::string>{"drop 1000x1000", "drop 512x512", "submit", "decode next",
                                                      "make 1000x1000", "upload"}));
}

TEST_F(DrawingTest, WhatANewPictureHidesWaitsForTheFrameAfterAndIsDecodedOnceAndItsFillIsKnown) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    const Size pixels{1000, 1000};
    int decodedUnder = 0;
    const Texture under{"under", pixels, [&] { return ++decodedUnder, Image(1000, 1000, red); }, true};
    Texture card{"card", pixels, [] { return Image(1000, 1000, blue); }, true};
    card.shapes = shapesOf(Image(1000, 1000, blue));
    scene->add<Sprite>(SpriteFrame{&under, {{}, pixels}, pixels}).setPosition({50, 50});
    Sprite& over = scene->add<Sprite>(SpriteFrame{&card, {{}, pixels}, pixels});
    over.setPosition({50, 50}).setZ(1);

    renderer.drawFrame(director());
    EXPECT_EQ(device.image().at(50, 50), blue);
    const std::size_t cardPixels = device.livePixels;
    EXPECT_EQ(cardPixels, 1000 * 1000);
    renderer.drawFrame(director());
    EXPECT_EQ(device.livePixels, 2 * cardPixels) << "what the card hid is loaded before it shows";
    // And what filling it will add once it shows is known before it does.
    const double hidden = renderer.outputsHidden();
    EXPECT_NEAR(hidden, 1, 0.01);
    over.setOpacity(128);
    renderer.drawFrame(director());
    EXPECT_EQ(device.image().at(50, 50), (Pixel{127, 0, 128, 255}));
    EXPECT_EQ(decodedUnder, 1);
    EXPECT_EQ(renderer.outputsHidden(), 0);
    EXPECT_NEAR(renderer.outputsFilled(), 1 + hidden, 0.01);
}

// A sky that covers the view hides what lies under it with or without the card over it: the card going shows the sky
// alone.
TEST_F(DrawingTest, WhatShowsOnceACardGoesIsWhatItHidItselfNotWhatStaysHiddenUnderIt) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    const Size pixels{1000, 1000};
    const auto opaque = [&](const char* name, Pixel color) {
        auto texture = std::make_unique<Texture>(
            name, pixels, [color] { return Image(1000, 1000, color); }, true);
        texture->shapes = shapesOf(Image(1000, 1000, color));
        return texture;
    };
    const auto under = opaque("under", red), sky = opaque("sky", green), card = opaque("card", blue);
    float z = 0;
    for (const Texture* each : {under.get(), sky.get(), card.get()})
        scene->add<Sprite>(SpriteFrame{each, {{}, pixels}, pixels}).setPosition({50, 50}).setZ(z++);
    renderer.drawFrame(director());
    renderer.drawFrame(director());
    EXPECT_NEAR(renderer.outputsHidden(), 1, 0.01) << "the sky alone shows once the card goes";
}

// A screen's first frame decodes its new pictures for the atlas side by side, as it does the large ones: here each
// waits for all to have begun, which one after another they would not.
TEST_F(DrawingTest, ANewScreensPicturesForTheAtlasAreDecodedSideBySide) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    std::mutex mutex;
    std::condition_variable begunMore;
    int begun = 0;
    int sawAllBegun = 0;
    const Size side{200, 200}; // for the atlas, and worth a thread
    const std::array colors{red, green, blue};
    std::vector<Texture> textures;
    for (const Pixel color : colors)
        textures.push_back(
            {"tile", side,
             [&, color] {
                 std::unique_lock lock(mutex);
                 ++begun;
                 begunMore.notify_all();
                 if (begunMore.wait_for(lock, std::chrono::seconds(2), [&] { return begun == std::ssize(colors); }))
                     ++sawAllBegun;
                 return Image(200, 200, color);
             },
             true});
    for (std::size_t i = 0; i < textures.size(); ++i)
        scene->add<Sprite>(SpriteFrame{&textures[i], {{}, side}, side})
            .setPosition({20 + 30 * static_cast<float>(i), 50})
            .setScale(0.1f);
    renderer.drawFrame(director());
    EXPECT_EQ(sawAllBegun, std::ssize(colors));
    for (std::size_t i = 0; i < colors.size(); ++i)
        EXPECT_EQ(device.image().at(20 + 30 * static_cast<int>(i), 50), colors[i]) << i;

    // Pictures that the atlas has no room for make it anew, and what it held is decoded again, side by side too.
    begun = sawAllBegun = 0;
    const std::vector large(2, Texture{"large", {400, 400}, [] { return Image(400, 400, white); }});
    for (std::size_t i = 0; i < large.size();
         ++i) // at a texel a pixel, so that neither is halved, each half the screen
        scene->add<Sprite>(SpriteFrame{&large[i], {{}, {400, 400}}, {400, 400}})
            .setPosition({i == 0 ? -150.0f : 250.0f, 50})
            .setZ(-1);
    renderer.drawFrame(director());
    ASSERT_GT(renderer.atlasSize().first, 512);
    EXPECT_EQ(sawAllBegun, std::ssize(colors));
    EXPECT_EQ(device.image().at(20, 50), red);
    EXPECT_EQ(device.image().at(2, 98), white);
    EXPECT_EQ(device.image().at(98, 98), white);
}

TEST_F(DrawingTest, TheAtlasGrowsBeforeAFrameThatNeedsMoreRoomPlacesAnything) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    const Texture small{"small", {10, 10}, [] { return Image(10, 10, blue); }};
    scene->add<Sprite>(SpriteFrame{&small, {{}, {10, 10}}, {10, 10}}).setPosition({5, 5}).setZ(1);
    renderer.drawFrame(director());
    EXPECT_EQ(device.livePixels, 512 * 512) << "the smallest atlas";

    int decoded = 0;
    const Size side{380, 380};
    const std::vector textures(5, Texture{"tile", side, [&] { return ++decoded, Image(380, 380, red); }});
    for (const Texture& texture : textures) // at a texel a pixel or so, so that none is halved
        scene->add<Sprite>(SpriteFrame{&texture, {{}, side}, side}).setPosition({50, 50});
    renderer.drawFrame(director());
    EXPECT_EQ(decoded, 5) << "none was placed in an atlas that had to give way";
    EXPECT_EQ(device.livePixels, 1536 * 1024) << "room for as much again, and no more than half as much besides";
    EXPECT_EQ(device.image().at(50, 50), red);
    EXPECT_EQ(device.image().at(5, 94), blue);
}

TEST_F(DrawingTest, PicturesThatASceneForesawFindRoomAndAreLoadedBeforeTheyShow) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    const Texture small{"small", {10, 10}, [] { return Image(10, 10, blue); }};
    scene->add<Sprite>(SpriteFrame{&small, {{}, {10, 10}}, {10, 10}}).setPosition({5, 5}).setZ(1);
    int decoded = 0;
    const Size side{380, 380};
    const std::vector textures(5, Texture{"tile", side, [&] { return ++decoded, Image(380, 380, red); }});
    std::vector<TextureUse> shownLater{{&small}};
    for (const Texture& texture : textures)
        shownLater.push_back({&texture});
    director().foresee(shownLater);
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame)
            renderer.drawFrame(director());
    };
    const auto made = [&] {
        return std::ranges::count_if(device.calls, [](const std::string& call) { return call.starts_with("make"); });
    };

    frames(1);
    device.calls.clear();
    frames(9);
    EXPECT_EQ(made(), 0) << "the first frame sized the atlas for all of them";
    EXPECT_EQ(decoded, 5) << "loaded in the frames before they show";
    // Something that the scene did not foresee makes the atlas anew, and what was loaded early goes with it.
    const std::vector unforeseen(4, Texture{"unforeseen", side, [] { return Image(380, 380, green); }});
    for (const Texture& texture : unforeseen)
        scene->add<Sprite>(SpriteFrame{&texture, {{}, side}, side}).setPosition({50, 50}).setZ(-1);
    for (const Texture& texture : textures) // to be shown later
        scene->add<Sprite>(SpriteFrame{&texture, {{}, side}, side}).setPosition({50, 50}).setVisible(false);
    device.calls.clear();
    frames(1);
    ASSERT_EQ(made(), 1) << "the unforeseen pictures need a larger atlas";
    frames(10);
    EXPECT_EQ(decoded, 10) << "loaded again in the frames after";

    device.calls.clear();
    for (const auto& child : scene->children())
        child->setVisible(true);
    frames(1);
    EXPECT_EQ(decoded, 10) << "none is decoded on the frame that shows it";
    EXPECT_EQ(made(), 0) << "the atlas had room for them";
    EXPECT_EQ(device.image().at(50, 50), red);
    EXPECT_EQ(device.image().at(5, 94), blue);
}

TEST_F(DrawingTest, ForeseenPicturesKeepTheRoomThatTheAtlasWasSizedFor) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    const Texture small{"small", {10, 10}, [] { return Image(10, 10, blue); }};
    scene->add<Sprite>(SpriteFrame{&small, {{}, {10, 10}}, {10, 10}}).setPosition({5, 5}).setZ(1);
    // Packed in this order they fill the smallest atlas; in the order in which they come to be loaded, one would not
    // fit.
    int decoded = 0;
    std::vector<Texture> textures;
    for (const Size side : {Size{200, 60}, {140, 240}, {440, 220}, {60, 180}})
        textures.push_back({"tile", side, [&decoded, side] {
                                ++decoded;
                                return Image(static_cast<int>(side.width), static_cast<int>(side.height), red);
                            }});
    std::vector<TextureUse> shownLater{{&small}};
    for (const Texture& texture : textures) {
        shownLater.push_back({&texture});
        scene->add<Sprite>(SpriteFrame{&texture, {{}, texture.size}, texture.size}).setVisible(false);
    }
    director().foresee(shownLater);
    for (int frame = 0; frame < 10; ++frame)
        renderer.drawFrame(director());
    EXPECT_EQ(decoded, 4);

    device.calls.clear();
    for (const auto& child : scene->children())
        child->setVisible(true);
    renderer.drawFrame(director());
    EXPECT_EQ(decoded, 4) << "none is decoded on the frame that shows it";
    EXPECT_EQ(std::ranges::count(device.calls, "make 512x512"), 0) << "nor is the atlas made anew";
}

TEST_F(DrawingTest, ALargePictureThatShowsSoonIsUploadedInTheFramesBefore) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    std::atomic<int> decoded = 0;
    const Size side{600, 600}; // too large for the atlas
    const Texture sheet{"sheet", side, [&] { return ++decoded, Image(600, 600, red); }, true};
    Sprite& shown = scene->add<Sprite>(SpriteFrame{&sheet, {{}, side}, side});
    shown.setPosition({50, 50}).setVisible(false);
    director().foreseeSoon({&sheet});
    const auto uploads = [&] { return std::ranges::count(device.calls, "upload"); };
    // Each of the ten parts of 64 rows is uploaded before it shows, however slowly this machine uploads.
    for (int frame = 0; frame < 200 && uploads() < 10; ++frame) {
        renderer.drawFrame(director());
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // for the decoding thread
    }
    ASSERT_EQ(decoded, 1);
    EXPECT_GT(uploads(), 1) << "in rows, not whole";

    device.calls.clear();
    shown.setVisible(true);
    for (int frame = 0; frame < 20; ++frame)
        renderer.drawFrame(director());
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(uploads(), 0) << "whole before it showed";
    EXPECT_EQ(device.image().at(50, 50), red);
}

// A scene may go while its soon pictures are still decoding, as when the title is left before its flourish turns.
// Waiting for the decoding would stall that frame, and keeping what it gives would hold a large picture's pixels for
// as long as nothing shows it.
TEST_F(DrawingTest, APictureThatAReplacedSceneForesawIsNotKeptDecoded) {
    RecordingDevice device(100, 100);
    Renderer renderer(device, assets());
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> decoded = 0;
    const Size side{600, 600}; // too large for the atlas
    const Texture sheet{"sheet", side, [&, opened] { return opened.wait(), ++decoded, Image(600, 600, red); }, true};
    director().foreseeSoon({&sheet});
    renderer.drawFrame(director());

    auto replacing = std::make_unique<Layer>();
    Layer& following = *replacing;
    director().replaceScene(std::move(replacing));
    renderer.drawFrame(director());
    gate.set_value();
    for (int frame = 0; frame < 50 && decoded == 0; ++frame)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(decoded, 1);
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // for the thread to hand its result over
        renderer.drawFrame(director());
    }
    EXPECT_EQ(std::ranges::count(device.calls, "make 600x600"), 0);

    following.add<Sprite>(SpriteFrame{&sheet, {{}, side}, side}).setPosition({50, 50});
    renderer.drawFrame(director());
    EXPECT_EQ(decoded, 2) << "decoded again when it shows, as the pixels from before were let go of";
    EXPECT_EQ(device.image().at(50, 50), red);
}

// Shown before the frames before it have uploaded all of it, a picture is finished from the pixels that it has.
TEST_F(DrawingTest, APictureThatShowsWhileItIsUploadedIsNotDecodedAgain) {
    SlowDevice device(100, 100);
    Renderer renderer(device, assets());
    std::atomic<int> decoded = 0;
    const Size side{600, 600};
    const Texture sheet{"sheet", side, [&] { return ++decoded, Image(600, 600, red); }, true};
    Sprite& shown = scene->add<Sprite>(SpriteFrame{&sheet, {{}, side}, side});
    shown.setPosition({50, 50}).setVisible(false);
    director().foreseeSoon({&sheet});
    for (int frame = 0; frame < 200 && std::ranges::count(device.calls, "make 600x600") == 0; ++frame) {
        renderer.drawFrame(director());
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // for the decoding thread
    }
    ASSERT_LT(std::ranges::count(device.calls, "upload"), 10);

    shown.setVisible(true);
    renderer.drawFrame(director());
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // a decoding begun on a thread has counted by then
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(device.image().at(50, 50), red);
}

// A picture half uploaded when its scene goes is dropped with it, and the device must let go of it before the next
// scene's pictures are made, or a change of scene holds both for a moment.
TEST_F(DrawingTest, APictureHalfUploadedWhenItsSceneGoesIsLetGoOfBeforeTheNextIsMade) {
    SlowDevice device(100, 100);
    Renderer renderer(device, assets());
    std::atomic<int> decoded = 0;
    const Size side{600, 600}; // too large for the atlas, and uploaded in ten parts
    const Texture sheet{"sheet", side, [&] { return ++decoded, Image(600, 600, red); }, true};
    director().foreseeSoon({&sheet});
    for (int frame = 0; frame < 200 && std::ranges::count(device.calls, "make 600x600") == 0; ++frame) {
        renderer.drawFrame(director());
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // for the decoding thread
    }
    ASSERT_EQ(std::ranges::count(device.calls, "make 600x600"), 1);
    ASSERT_LT(std::ranges::count(device.calls, "upload"), 10);

    device.calls.clear();
    auto replacing = std::make_unique<Layer>();
    const Texture page{"page", {500, 500}, [] { return Image(500, 500, blue); }};
    replacing->add<Sprite>(SpriteFrame{&page, {{}, page.size}, page.size}).setPosition({50, 50});
    director().replaceScene(std::move(replacing));
    renderer.drawFrame(director());
    const auto dropped = std::ranges::find(device.calls, "drop 600x600");
    ASSERT_NE(dropped, device.calls.end());
    const auto made = std::ranges::find(dropped, device.calls.end(), "make 500x500");
    ASSERT_NE(made, device.calls.end());
    EXPECT_NE(std::find(dropped, made, "submit"), made);
}

// The cache makes a frame's room when the frame begins, for what it says that it draws. Called out of that order it
// stops at once, where it would otherwise push out what shows or hand the device what it cannot take.
TEST_F(DrawingTest, TheTextureCacheAndTheDeviceStopACallOutOfTheirProtocol) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SoftwareDevice device(4, 4);
    const Texture small{"small", {4, 4}, [] { return Image(4, 4, blue); }};
    const std::vector<TextureUse> drawn{{&small, 0}};
    EXPECT_DEATH(TextureCache(device, assets()).place(&small, 0), "between the beginning of a frame and its end");
    EXPECT_DEATH(TextureCache(device, assets()).endFrame(), "once it has begun");
    EXPECT_DEATH(
        {
            TextureCache cache(device, assets());
            cache.beginFrame(drawn, {});
            cache.beginFrame(drawn, {});
        },
        "only once the one before has ended");
    EXPECT_DEATH(
        {
            TextureCache cache(device, assets());
            cache.beginFrame(drawn, {});
            cache.place(&small, 1);
        },
        "only what it said at its beginning");
    Image paletted(4, 4);
    paletted.pixels.clear();
    paletted.indices.assign(16, 0);
    paletted.palette = {blue};
    EXPECT_DEATH(device.createTexture(4, 4)->upload(paletted, 0, 0), "an upload takes an image in pixels");
}

// The first clip is the visible area itself, and a group ends only one that began: a pop or an end too many stops at
// once, where it would otherwise leave the rest of the frame cut to nothing or count groups below none.
TEST_F(DrawingTest, TheCanvasStopsAPopOrAnEndThatNothingBegan) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Canvas(view()).popClip(), "a clip is popped only after it was pushed");
    EXPECT_DEATH(Canvas(view()).endGroup(255), "a group ends only after it began");
}

TEST_F(DrawingTest, ProgressFillsClockwiseOrUpward) {
    writePicture("dial.png", {100, 100, white});
    auto& dial = scene->add<ProgressTimer>("dial.png", ProgressTimer::Kind::Radial);
    dial.setPosition({50, 50});
    dial.setPercentage(30);
    EXPECT_EQ(seenAt(99, 99), white);
    EXPECT_EQ(seenAt(90, 40), white);
    EXPECT_EQ(seenAt(90, 33), black);
    EXPECT_EQ(seenAt(45, 90), black);
    dial.setVisible(false);

    auto& bar = scene->add<ProgressTimer>("dial.png", ProgressTimer::Kind::Bar);
    bar.setPosition({50, 50});
    bar.setPercentage(30);
    EXPECT_EQ(seenAt(5, 29), white);
    EXPECT_EQ(seenAt(5, 30), black);
}

TEST_F(DrawingTest, TextWrapsBetweenWordsAndItsInkFillsItsBox) {
    std::filesystem::copy(RESOURCES_DIR "/SpaceRanger.ttf", folder / "face.ttf");
    const Size line = Label("HéH HH", {"face", 20}).size();
    const TextStyle wrapping{"face", 20, line.width + 1};
    EXPECT_EQ(Label("HéH HH HH\nH", wrapping).size(), (Size{line.width, 3 * line.height}));
    EXPECT_EQ(Label("HHHHHHHHHHHH", wrapping).height(), line.height);

    const Rect box = scene->add<Label>("HéH HH", wrapping).setPosition({50, 50}).boundingBox();
    const Image image = Screenshot::take().image;
    std::vector<Vec2> ink;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.at(x, 99 - y).r > 128)
                ink.push_back({static_cast<float>(x), static_cast<float>(y)});
    ASSERT_FALSE(ink.empty());
    EXPECT_TRUE(std::ranges::all_of(ink, [&](Vec2 point) { return box.contains(point); }));
    const auto [left, right] = std::ranges::minmax(ink, {}, &Vec2::x);
    EXPECT_NEAR(right.x - left.x, box.size.width, 6);
}

} // namespace
} // namespace engine
