// What a real window shows of a scene, through each of the window's devices, against a shot of the same frame.

#include "engine/render/Renderer.h"
#include "engine/render/fill/SoftwareDevice.h"
#include "engine/render/window/SdlDevice.h"
#include "engine/render/window/SdlSoftwareDevice.h"
#include "proj.desktop/x11/TenBitPixels.h"
#include "screens/MainScreen.h"
#include "support/LevelTest.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Last: Xlib's macros would rename the words of what follows them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// What a real window shows, read back from it before it is presented, against what the software device draws of the
// same frame at the size that the window's device draws it. The window's device keeps targets for the smaller frame,
// the cross-fade and the buffered skies from frame to frame, at sides rounded up to 64 pixels; so the window passes
// through sizes on and off those steps, growing past them and shrinking back.

namespace game {
namespace {

using engine::Image;
using engine::Pixel;
using engine::Rect;
using engine::SdlDevice;

/// As the desktop host lays the frame out: as large as it fits in the window, undistorted, in whole pixels.
Rect letterbox(Size frame, Size window) {
    const float scale = std::min(window.width / frame.width, window.height / frame.height);
    const Size size{std::max(1.0f, std::round(frame.width * scale)), std::max(1.0f, std::round(frame.height * scale))};
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

/// A frame drawn smaller, laid over the viewport as the window's device lays it: spanned from the centres of its
/// outer texels, filtered.
Image laidOver(const Image& frame, const Rect& viewport, Size window) {
    Image laid(static_cast<int>(window.width), static_cast<int>(window.height), {0, 0, 0, 255});
    const int left = static_cast<int>(viewport.origin.x), top = static_cast<int>(viewport.origin.y);
    const auto width = static_cast<int>(viewport.size.width), height = static_cast<int>(viewport.size.height);
    const auto texel = [](int pixel, int pixels, int texels) {
        return (static_cast<double>(pixel) + 0.5) * (texels - 1) / pixels;
    };
    for (int y = 0; y < height; ++y) {
        const double v = texel(y, height, frame.height);
        const int row = std::min(static_cast<int>(v), frame.height - 1);
        const int below = std::min(row + 1, frame.height - 1);
        const double down = v - row;
        for (int x = 0; x < width; ++x) {
            const double u = texel(x, width, frame.width);
            const int column = std::min(static_cast<int>(u), frame.width - 1);
            const int next = std::min(column + 1, frame.width - 1);
            const double right = u - column;
            const auto mixed = [&](std::uint8_t Pixel::*channel) {
                const double above =
                    frame.at(column, row).*channel * (1 - right) + frame.at(next, row).*channel * right;
                const double under =
                    frame.at(column, below).*channel * (1 - right) + frame.at(next, below).*channel * right;
                return static_cast<std::uint8_t>(std::lround(above * (1 - down) + under * down));
            };
            laid.at(left + x, top + y) = {mixed(&Pixel::r), mixed(&Pixel::g), mixed(&Pixel::b), 255};
        }
    }
    return laid;
}

/// Whether the window shows what was expected, as near as honest filtering and rounding give it: the two devices part
/// by a level or two on average, and by more only at a few pixels along sharp edges. Something drawn into the wrong
/// target, laid from the wrong part of one, or cut short by a target too small, puts whole regions out of place:
/// stretched by a single pixel, a cross-fade already parts 2% of the window by more than this many levels.
testing::AssertionResult showsAsExpected(const Image& shown, const Image& expected) {
    constexpr int apartBy = 24;
    constexpr double mostApart = 0.001, mostOnAverage = 2;
    int apart = 0, worst = 0;
    long long total = 0;
    std::optional<std::pair<int, int>> first;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const Pixel a = shown.at(x, y), b = expected.at(x, y);
            const int levels = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            total += levels;
            worst = std::max(worst, levels);
            if (levels > apartBy && apart++ == 0)
                first = {x, y};
        }
    const double pixels = static_cast<double>(shown.width) * shown.height;
    const double share = apart / pixels, average = static_cast<double>(total) / pixels;
    std::ostringstream said;
    said << apart << " pixels (" << share * 100 << "%) apart from the shot by more than " << apartBy << " levels, by "
         << average << " on average, by " << worst << " at most";
    if (first) {
        const auto [x, y] = *first;
        const Pixel a = shown.at(x, y), b = expected.at(x, y);
        said << "; the first at " << x << ", " << y << " shows " << +a.r << ',' << +a.g << ',' << +a.b
             << " where the shot has " << +b.r << ',' << +b.g << ',' << +b.b;
    }
    if (share <= mostApart && average <= mostOnAverage)
        return testing::AssertionSuccess() << said.str();
    return testing::AssertionFailure() << said.str();
}

/// Where a frame filled on the processor is shown at its own pixels, the window holds the shot exactly.
testing::AssertionResult sameImages(const Image& shown, const Image& expected) {
    if (shown.width != expected.width || shown.height != expected.height)
        return testing::AssertionFailure() << "the window is " << shown.width << " x " << shown.height;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const engine::Pixel a = shown.at(x, y), b = expected.at(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b)
                return testing::AssertionFailure()
                       << "at " << x << ", " << y << " the window shows " << int{a.r} << "," << int{a.g} << ","
                       << int{a.b} << " where the shot has " << int{b.r} << "," << int{b.g} << "," << int{b.b};
        }
    return testing::AssertionSuccess();
}

/// How the window's device is asked to draw: through OpenGL, as on a graphics chip, or filled on the processor and
/// shown through the window's own surface, as where the only OpenGL is a software rasteriser.
struct Drawing {
    const char* name;
    float frameScale;
    SdlDevice::Copying copying;
    bool filledOnTheProcessor = false;
    /// Laid into the display's own pixels by the game itself, where SDL makes no surface of them.
    bool inTheDisplaysOwnPixels = false;
    /// In a window of the display's visual of 32 bits, whose fourth byte a compositor reads as the pixel's alpha, as a
    /// player may name it to SDL.
    bool onAVisualWithAlpha = false;
};

/// The id of the display's TrueColor visual of 32 bits, in hexadecimal as SDL reads it; empty where it has none.
std::string visualWithAlpha() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    XVisualInfo found{};
    const bool has = XMatchVisualInfo(display, DefaultScreen(display), 32, TrueColor, &found);
    XCloseDisplay(display);
    std::ostringstream id;
    id << std::hex << "0x" << found.visualid;
    return has ? id.str() : std::string();
}

/// A window on the display that the test was given, drawn with OpenGL as the game's is, through a renderer that it
/// keeps from frame to frame.
class WindowShowsTheShot : public LevelTest, public testing::WithParamInterface<Drawing> {
protected:
    static constexpr Size frame{960, 1440};

    void SetUp() override {
        // SDL takes the visual that it is named as its video starts.
        if (GetParam().onAVisualWithAlpha) {
            const std::string visual = visualWithAlpha();
            ASSERT_FALSE(visual.empty()) << "the display has no visual of 32 bits";
            setenv("SDL_VIDEO_X11_VISUALID", visual.c_str(), 1);
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        const bool filled = GetParam().filledOnTheProcessor;
        // OpenGL: the one that SDL takes first on a desktop, and the only one that it can blit with.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        // A window that never asks for OpenGL, as the game's own where the processor fills, takes the display's pixels.
        const Uint32 openGl = GetParam().inTheDisplaysOwnPixels ? 0 : SDL_WINDOW_OPENGL;
        window_.reset(SDL_CreateWindow("Quorvane", 0, 0, 640, 960, openGl | SDL_WINDOW_RESIZABLE));
        ASSERT_TRUE(window_) << SDL_GetError();
        if (GetParam().inTheDisplaysOwnPixels) {
            if (engine::SdlSoftwareDevice::canShowIn(*window_))
                GTEST_SKIP() << "SDL makes a surface of this display's pixels";
            std::unique_ptr<desktop::TenBitPixels> own = desktop::TenBitPixels::of(*window_);
            ASSERT_TRUE(own) << "the display's pixels are not of 10 bits a channel";
            ownPixels_ = own.get();
            filled_.emplace(*window_, 2, std::move(own));
            renderer_.emplace(*filled_, assets());
            return;
        }
        if (filled) {
            // As the desktop host shows such frames: laid into the window's own surface, with no renderer. A player
            // may ask SDL to show every window's surface through a renderer of its own on the window, which on this
            // display's software GL driver costs 1.7 times as much, and which SDL forbids beside the surface.
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
            ASSERT_TRUE(engine::SdlSoftwareDevice::canShowIn(*window_)) << SDL_GetError();
            // Two threads, so that the bands of the frame's rows meet in it.
            filled_.emplace(*window_, 2);
            filled_->setFrameScale(GetParam().frameScale);
            renderer_.emplace(*filled_, assets());
            return;
        }
        sdlRenderer_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        ASSERT_TRUE(sdlRenderer_) << SDL_GetError();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdlRenderer_.get(), &info);
        ASSERT_STREQ(info.name, "opengl") << "the window draws through another renderer";
        device_.emplace(*sdlRenderer_);
        device_->setFrameScale(GetParam().frameScale);
        device_->setCopying(GetParam().copying);
        if (GetParam().copying == SdlDevice::Copying::Blit) {
            ASSERT_TRUE(device_->canBlit());
        }
        renderer_.emplace(*device_, assets());
    }

    void TearDown() override {
        if (filled_) {
            EXPECT_EQ(SDL_GetRenderer(window_.get()), nullptr)
                << "the window whose surface shows the frames has a renderer";
        }
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        unsetenv("SDL_VIDEO_X11_VISUALID");
        renderer_.reset();
        device_.reset();
        filled_.reset();
        ownPixels_ = nullptr;
        sdlRenderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        LevelTest::TearDown();
    }

    /// Gives the window that size, once the display has it, and lays the frame out in it.
    void resize(int width, int height) {
        SDL_SetWindowSize(window_.get(), width, height);
        int w = 0, h = 0;
        // The display takes it at once with no window manager to ask; a busy machine only hands it on later.
        for (int i = 0; i < 2000 && (w != width || h != height); ++i) {
            SDL_PumpEvents();
            if (filled_)
                SDL_GetWindowSizeInPixels(window_.get(), &w, &h);
            else
                SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
            if (w != width || h != height)
                SDL_Delay(5);
        }
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
        window = {static_cast<float>(width), static_cast<float>(height)};
        viewport = letterbox(frame, window);
        setViewport();
    }

    void setViewport() {
        if (filled_)
            filled_->setViewport(viewport);
        else
            device_->setViewport(viewport);
    }

    /// Draws a frame as the host does, laid out anew, and reads back what the window shows: before presenting it where
    /// OpenGL draws, after where the frame is filled on the processor.
    Image drawn() {
        setViewport();
        renderer_->drawFrame(director());
        const auto width = static_cast<int>(window.width), height = static_cast<int>(window.height);
        Image shown(width, height);
        if (filled_) {
            // What was handed to the display: the surface that the window has now, fetched anew as SDL makes it
            // anew for each size, so that a device still laying into the one before shows nothing here.
            filled_->layFrame();
            filled_->present();
            if (GetParam().inTheDisplaysOwnPixels)
                return inTheWindow(width, height);
            const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
            if (!surface || surface->w != width || surface->h != height) {
                ADD_FAILURE() << "the window's surface is not the window's size: " << SDL_GetError();
                return shown;
            }
            SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), width * 4);
            return shown;
        }
        device_->layFrame();
        // SDL reads within the viewport; the next frame sets it again.
        SDL_RenderSetViewport(sdlRenderer_.get(), nullptr);
        SDL_RenderReadPixels(sdlRenderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), width * 4);
        SDL_RenderPresent(sdlRenderer_.get());
        return shown;
    }

    /// Draws the next frame, hands it to `touched` where given, and lays it into the window's pixels without showing
    /// it.
    void layNext(const std::function<void(engine::SoftwareDevice&)>& touched = {}) {
        setViewport();
        renderer_->drawFrame(director());
        if (touched)
            touched(*filled_);
        filled_->layFrame();
    }

    void showLaid() { filled_->present(); }

    /// Xlib's macro names its image twice.
    static void destroy(XImage* image) { XDestroyImage(image); }
    using HeldImage = std::unique_ptr<XImage, decltype(&destroy)>;

    /// What the X window holds, read back from the server; null where it cannot be read.
    HeldImage readBack(int width, int height) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window_.get(), &info) || info.subsystem != SDL_SYSWM_X11)
            return {nullptr, destroy};
        return {XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), AllPlanes, ZPixmap),
                destroy};
    }

    /// Whether every pixel of the window has the alpha of an opaque one, 0xff in its fourth byte.
    testing::AssertionResult opaqueInTheWindow(int width, int height) {
        const HeldImage held = readBack(width, height);
        if (!held || held->depth != 32)
            return testing::AssertionFailure() << "the window of 32 bits a pixel could not be read";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long alpha = XGetPixel(held.get(), x, y) >> 24 & 0xff;
                if (alpha != 0xff)
                    return testing::AssertionFailure() << "at " << x << ", " << y << " the window's alpha is " << alpha
                                                       << ", where a compositor shows what lies behind the window";
            }
        return testing::AssertionSuccess();
    }

    /// What the X window holds, read back from the server, of pixels of 10 bits a channel (`ofTenBits`).
    Image inTheWindow(int width, int height) {
        const HeldImage held = readBack(width, height);
        if (!held) {
            ADD_FAILURE() << "the window's pixels could not be read";
            return Image(width, height);
        }
        return ofTenBits(width, height, [&](int x, int y) { return XGetPixel(held.get(), x, y); });
    }

    /// What the game's own pixels of 10 bits a channel hold, laid and perhaps not yet shown, as `inTheWindow` reads
    /// them.
    Image inTheOwnPixels() {
        const SDL_Surface* surface = ownPixels_->surface();
        return ofTenBits(surface->w, surface->h, [&](int x, int y) {
            return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        });
    }

    /// Of words of 10 bits a channel, red the highest, at `wordAt(x, y)`: each channel's top 8 bits, where its 2 below
    /// repeat its top 2, as the frame's are widened so that white stays white.
    static Image ofTenBits(int width, int height, const std::function<unsigned long(int, int)>& wordAt) {
        Image shown(width, height);
        std::optional<std::pair<int, int>> notWidened;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long word = wordAt(x, y);
                const auto channel = [&](int shift) {
                    const auto ten = static_cast<unsigned>(word >> shift & 0x3ff);
                    if ((ten & 3) != ten >> 8 && !notWidened)
                        notWidened = {x, y};
                    return static_cast<std::uint8_t>(ten >> 2);
                };
                shown.at(x, y) = {channel(20), channel(10), channel(0), 255};
            }
        if (notWidened)
            ADD_FAILURE() << "at " << notWidened->first << ", " << notWidened->second
                          << " a channel's lowest 2 bits do not repeat its highest 2";
        return shown;
    }

    /// What the software device draws of the same frame at the size that the window's device draws it, laid over the
    /// viewport as the window's is: where the frame is drawn smaller and filled on the processor, what it keeps sharp
    /// at the viewport's pixels over the rest stretched to them.
    Image shot() {
        const float scale = GetParam().frameScale;
        const auto side = [&](float pixels) { return std::max(1.0f, std::round(pixels * scale)); };
        const Size output =
            filled_ ? Size{side(viewport.size.width), side(viewport.size.height)} : device_->outputSize();
        // At the window's scale, which chooses the pictures as the window's device does.
        struct Scaled : engine::SoftwareDevice {
            Scaled(Size output, float scale)
                : SoftwareDevice(static_cast<int>(output.width), static_cast<int>(output.height)), scale(scale) {}
            float frameScale() const override { return scale; }
            float scale;
        } software(output, scale);
        // In whole pixels, as the window's device lays the frame.
        if (filled_)
            software.keepSharpAt(
                {std::max(1.0f, std::floor(viewport.size.width)), std::max(1.0f, std::floor(viewport.size.height))});
        engine::Renderer renderer(software, assets());
        // As a shot is taken: the buffers are made in the second frame, and the third draws from them.
        for (int i = 0; i < 3; ++i)
            renderer.drawFrame(director());
        if (const Image& drawn = software.image(); static_cast<float>(drawn.width) == viewport.size.width) {
            Image laid(static_cast<int>(window.width), static_cast<int>(window.height), {0, 0, 0, 255});
            for (int y = 0; y < drawn.height; ++y)
                for (int x = 0; x < drawn.width; ++x)
                    laid.at(x + static_cast<int>(viewport.origin.x), y + static_cast<int>(viewport.origin.y)) =
                        drawn.at(x, y);
            return laid;
        } else {
            return laidOver(drawn, viewport, window);
        }
    }

    /// The shot as the window's surface holds it, which on a display of fewer bits a pixel keeps fewer of each
    /// channel's.
    Image asTheSurfaceHoldsIt(Image shot) {
        // The window's format, not its surface: fetching that here would make it anew for a device that did not.
        const Uint32 format = SDL_GetWindowPixelFormat(window_.get());
        if (SDL_BYTESPERPIXEL(format) == 4)
            return shot;
        std::vector<std::uint8_t> held(static_cast<std::size_t>(shot.width) * shot.height * 4);
        const int pitch = shot.width * 4;
        SDL_ConvertPixels(shot.width, shot.height, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), shot.width * 4, format,
                          held.data(), pitch);
        SDL_ConvertPixels(shot.width, shot.height, format, held.data(), pitch, SDL_PIXELFORMAT_RGBA32,
                          shot.pixels.data(), shot.width * 4);
        return shot;
    }

    /// At each size, a frame that draws the scene's buffers anew and one that keeps them.
    void walk(const char* scene) {
        struct WindowSize {
            int width, height;
        };
        // Off and on multiples of 64, growing past the targets that the window's device rounds up to in one side,
        // the other and both, and shrinking back; and taller alone, then wider alone, as a window dragged by an edge.
        for (const auto [width, height] : {WindowSize{640, 960},
                                           {641, 961},
                                           {703, 1025},
                                           {703, 1100},
                                           {760, 1100},
                                           {1000, 1500},
                                           {703, 1025},
                                           {641, 961},
                                           {640, 960}}) {
            ASSERT_NO_FATAL_FAILURE(resize(width, height));
            // The display's own pixels hold every bit of the shot's, and SDL names no format of theirs.
            const Image expected = filled_ && !GetParam().inTheDisplaysOwnPixels ? asTheSurfaceHoldsIt(shot()) : shot();
            for (const char* frame : {"the first frame at that size", "the next"})
                EXPECT_TRUE(filled_ && GetParam().frameScale == 1 ? sameImages(drawn(), expected)
                                                                  : showsAsExpected(drawn(), expected))
                    << scene << " in a window of " << width << " x " << height << " (the frame " << viewport.size.width
                    << " x " << viewport.size.height << " at " << viewport.origin.x << ", " << viewport.origin.y
                    << "), " << frame;
        }
    }

    Size window;
    Rect viewport;

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdlRenderer_{nullptr, SDL_DestroyRenderer};
    std::optional<SdlDevice> device_;
    std::optional<engine::SdlSoftwareDevice> filled_;
    desktop::TenBitPixels* ownPixels_ = nullptr; ///< The 10-bit pixels that `filled_` lays frames into, where it does.
    std::optional<engine::Renderer> renderer_;
};

TEST_P(WindowShowsTheShot, AVoidLevel) {
    // Past the cards that cover the level's first seconds.
    play(5);
    wait(4);
    walk("level 5");
}

// From 760 x 1100 on, each of the two threads fills over 400 000 pixels, so the turning stars and spiral leave the
// sky's buffer, and the still layers around them are laid from buffers of their own; below it, one buffer again.
TEST_P(WindowShowsTheShot, ATurbulentLevel) {
    play(70);
    wait(4);
    walk("level 70");
}

// Where the game puts its own pixels into the window, the window holds a frame shown while the next is laid into the
// same pixels, until that one is shown: the server has taken the first before the game lays another. Nothing reads the
// window between the frame shown and the next laid, as nothing does in play.
TEST_P(WindowShowsTheShot, AFrameStaysWhileTheNextIsLaid) {
    if (!GetParam().inTheDisplaysOwnPixels)
        GTEST_SKIP() << "SDL puts the window's surface into it";
    play(5);
    wait(4);
    ASSERT_NO_FATAL_FAILURE(resize(640, 960));
    layNext();
    const Image shown = inTheOwnPixels();
    showLaid();
    // The stars turn.
    wait(1);
    layNext();
    EXPECT_TRUE(sameImages(inTheWindow(640, 960), shown)) << "the window shows what was laid after the frame shown";
    EXPECT_FALSE(sameImages(inTheOwnPixels(), shown)) << "the next frame is the same";
}

// A window of a visual with alpha, which a compositor lays over what is behind it, is opaque whatever alpha the frame's
// own pixels hold: here, in part, the clear black that a buffer laid over others is cleared to.
TEST_P(WindowShowsTheShot, AWindowWithAlphaIsOpaque) {
    if (!GetParam().onAVisualWithAlpha)
        GTEST_SKIP() << "the window's pixels have no alpha";
    play(5);
    wait(4);
    ASSERT_NO_FATAL_FAILURE(resize(640, 960));
    layNext([](engine::SoftwareDevice& device) { device.clear({{100, 100}, {200, 300}}, {0, 0, 0, 0}); });
    showLaid();
    EXPECT_TRUE(opaqueInTheWindow(640, 960));
}

// The title's buffered sky is drawn within the fade's group, the star map's directly.
TEST_P(WindowShowsTheShot, TheCrossFadeFromTheTitleToTheStarMap) {
    open<MainScreen>();
    wait(1);
    // Play.
    input().tap({480, 720});
    wait(0.2f);
    ASSERT_TRUE(director().isCrossFading());
    wait(0.4f);
    walk("the fade");
    EXPECT_TRUE(director().isCrossFading());
}

INSTANTIATE_TEST_SUITE_P(, WindowShowsTheShot,
                         testing::Values(Drawing{"AtItsPixels", 1, SdlDevice::Copying::UnfilteredQuad},
                                         Drawing{"AtHalfScale", 0.5f, SdlDevice::Copying::UnfilteredQuad},
                                         Drawing{"AtItsPixelsWithBlits", 1, SdlDevice::Copying::Blit},
                                         Drawing{"AtHalfScaleWithBlits", 0.5f, SdlDevice::Copying::Blit},
                                         Drawing{"FilledOnTheProcessor", 1, {}, true},
                                         Drawing{"FilledOnTheProcessorAtHalfScale", 0.5f, {}, true},
                                         Drawing{"FilledOnTheProcessorInTheDisplaysOwnPixels", 1, {}, true, true},
                                         Drawing{"FilledOnTheProcessorOnAVisualWithAlpha", 1, {}, true, false, true}),
                         [](const testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
