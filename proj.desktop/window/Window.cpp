// The game's window: its choice of device, its opening, and the frame laid out in it as it changes size.

#include "Window.h"

#include "AddressSpace.h"
#include "proj.desktop/x11/DisplayWatch.h"
#include "proj.desktop/x11/TenBitPixels.h"
#include "proj.desktop/x11/WindowManager.h"
#include "proj.desktop/x11/XErrors.h"

#include "engine/Log.h"
#include "engine/MutedStderr.h"
#include "engine/render/Png.h"
#include "engine/render/fill/FillingThreads.h"
#include "engine/render/fill/InstructionSet.h"
#include "engine/render/window/SdlDevice.h"
#include "engine/render/window/SdlSoftwareDevice.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace desktop {

using namespace engine;

namespace {

/// Leaves room for a title bar.
constexpr float shareOfDisplay = 0.9f;
constexpr int smallestSide = 160;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// The largest rectangle of whole pixels with the frame's shape, in the middle of `room`.
Rect letterbox(Size frame, Size room) {
    const float scale = std::min(room.width / frame.width, room.height / frame.height);
    const Size size{std::max(1.0f, std::round(frame.width * scale)), std::max(1.0f, std::round(frame.height * scale))};
    return {{std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size};
}

/// With `flags` beside those that every window of the game has; null where SDL cannot open it.
SDL_Window* openWindow(const Video& video, Size frame, Uint32 flags) {
    const Size size = video.windowFor(frame);
    SDL_Window* window =
        SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    if (window)
        SDL_SetWindowMinimumSize(window, smallestSide, smallestSide);
    return window;
}

/// OpenGL's renderer of the window, presenting on the display's refresh, which paces the frames; null where SDL has
/// none.
SDL_Renderer* openRenderer(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1,
                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
}

/// Why OpenGL will not draw the game's frames on this display, asked before a window opens: on X, of the server, by
/// a process of its own. Elsewhere nothing, and the window's renderer answers.
std::optional<std::string> whyNoOpenGlOnTheDisplay(const Video& video) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        return video.whyOpenGlWouldNotDrawOnX();
    return std::nullopt;
}

} // namespace

Video::Video(std::unique_ptr<OpenGlQuestion> openGlOnX) : openGlOnX_(std::move(openGlOnX)) {
    // Fingers are handled as fingers, and a click that focuses the window still counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL's own connection waits for the display's answer with no end: it is opened once the question's was taken,
    // and the question's is waited for a bounded time. The question goes on meanwhile.
    if (openGlOnX_ && !openGlOnX_->awaitConnection())
        openGlOnX_.reset();
    // SDL's connection is the first of the game's own, and its answer is waited for as the question's was.
    const DisplayWatch::Inside connecting;
    if (const MutedStderr muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display to open a window on");
    // With no display SDL falls back on a driver that shows nothing, as it does when asked for one. The game would
    // play unseen, with nothing to end it but a signal, and save: it ends as where there is no display at all.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on");
    }
    if (driver == "x11")
        takeXErrors();
    else
        openGlOnX_.reset();
    SDL_StopTextInput();
}

Video::~Video() {
    SDL_Quit();
}

std::optional<std::string> Video::whyOpenGlWouldNotDrawOnX() const {
    if (!openGlOnX_ && !(openGlOnX_ = std::make_unique<OpenGlQuestion>())->awaitConnection())
        return "the display took no connection as OpenGL was asked of it";
    // A driver may take its time, and the display is asked meanwhile whether it still answers.
    const DisplayWatch::Probe stillAnswering;
    return openGlOnX_->whyOpenGlWouldNotDraw();
}

Size Video::windowFor(Size frame) const {
    Size room = frame;
    const DisplayWatch::Inside asking; // of the desktop's work area
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        const Size usable = sizeOf(display.w, display.h);
        room = {std::min(frame.width, usable.width * shareOfDisplay),
                std::min(frame.height, usable.height * shareOfDisplay)};
    }
    return letterbox(frame, room).size;
}

Window::Window(const Video& video, Size frame)
    : frame_(frame), window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
    // One choice: a graphics chip draws through OpenGL, and wherever none does, the processor fills the frames and
    // the window never asks for OpenGL at all.
    std::optional<std::string> why = whyNoOpenGlOnTheDisplay(video);
    // The window's making waits for the display, in calls of SDL's and of the driver's.
    const DisplayWatch::Inside opening;
    // Before the window opens, for what the device chosen will map: a driver short of room crashes.
    requireRoomForTheWindow(why ? FramesDrawnBy::processor : FramesDrawnBy::openGl);
    if (!why)
        why = openForOpenGl(video, frame);
    if (!why) {
        device_ = std::make_unique<SdlDevice>(*renderer_);
        pacing_.emplace(*device_);
        if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer_.get(), &info) == 0)
            largestTexture_ = std::min(info.max_texture_width, info.max_texture_height);
        SDL_ShowWindow(window_.get());
        return;
    }
    // The driver goes first, so that its threads and stores go before the first frame is filled.
    renderer_.reset();
    window_.reset();
    openWithoutOpenGl(video, frame, *why);
}

std::optional<std::string> Window::openForOpenGl(const Video& video, Size frame) {
    const MutedStderr muted; // the OpenGL library's lines, where it finds no driver
    // Everything is drawn in painter's order, so depth is never tested. SDL asks for 16 bits of it unless told
    // otherwise, and a software driver then keeps a store of the window's size for it, cleared and never read.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Hidden until it is known to draw, so that a window that opens again without OpenGL shows once.
    window_.reset(openWindow(video, frame, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window_)
        return std::string("no window opens for it: ") + SDL_GetError();
    renderer_.reset(openRenderer(window_.get()));
    if (!renderer_)
        return std::string("it cannot draw: ") + SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    if (!SdlDevice::canDrawWith(*renderer_))
        return std::string("SDL's renderer \"") + info.name + "\" cannot blend the game's pictures";
    if (!(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return "OpenGL cannot draw into textures there";
    if (SdlDevice::drawsInSoftware(*renderer_))
        return "its OpenGL driver fills its pixels on the processor";
    return std::nullopt;
}

void Window::openWithoutOpenGl(const Video& video, Size frame, const std::string& why) {
    // Hidden until its surface is had: a window shown and closed again would leave the game its events, and it would
    // take itself to be hidden.
    window_.reset(openWindow(video, frame, SDL_WINDOW_HIDDEN));
    if (!window_)
        fail("cannot open a window");
    // A display of 10 bits a channel gives windows pixels that SDL makes no surface of: the game lays its frames into
    // them itself, since a window of 8 bits a channel would have the display convert every frame.
    std::unique_ptr<OwnSurface> own;
    if (!SdlSoftwareDevice::canShowIn(*window_) && !(own = TenBitPixels::of(*window_)))
        throw std::runtime_error(whyNoWindowShowsTheGame(*window_, SDL_GetError()));
    const char* shownIn = own ? "; shown in the display's own pixels of 10 bits a channel" : "";
    SDL_ShowWindow(window_.get());
    const int filling = fillingThreads();
    device_ = std::make_unique<SdlSoftwareDevice>(*window_, filling, std::move(own));
    pacing_.emplace(*device_);
    largestTexture_ = sharperFolderLargestSide;
    // The reason may name the OpenGL driver, in its own words.
    log("no OpenGL here: %s; frames are filled on the processor on %s; fills with %s%s", escapedText(why).c_str(),
        onThreads(filling).c_str(), std::string(nameOf(fillingSet())).c_str(), shownIn);
}

void Window::setIcon(const std::filesystem::path& picture) {
    Image icon = loadStraightPng(picture);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        icon.empty() ? nullptr
                     : SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                          icon.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) {
        const DisplayWatch::Inside setting;
        SDL_SetWindowIcon(window_.get(), surface.get());
    } else
        warn("missing or broken asset: %s", quotedName(picture.filename().string()).c_str());
}

engine::FramePacing::Shown Window::present(const engine::FramePacing::Drawn& frame) {
    const DisplayWatch::Inside presenting;
    return pacing_->show(frame);
}

void Window::fitFrame() {
    int width = 0;
    int height = 0;
    // OpenGL's renderer draws at the window's pixels; without it, so does the window's surface.
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    else
        SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    const Rect shown = letterbox(frame_, sizeOf(width, height));
    device_->setViewport(shown);
    // Chosen for the window's pixels, as the pictures' halvings are, whatever share of them a frame is drawn at: a
    // scene that changed its scale would otherwise look up the pictures that it shows later in another folder, and
    // decode them on the frame that shows them, beside their copies from the first.
    pictures_.follow(shown.size, largestTexture_);
}

void Window::toggleFullscreen() {
    const DisplayWatch::Inside asking;
    if (filledByHand_ || !hasWindowManager(*window_)) {
        fillDisplayByHand(!filledByHand_);
        return;
    }
    const bool isFullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(window_.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        warn("cannot %s full screen: %s", isFullscreen ? "leave" : "go", escapedText(SDL_GetError()).c_str());
}

void Window::fillDisplayByHand(bool fill) {
    // With nobody to refuse it, the window simply takes the display's place and size, and gives them back after.
    SDL_Window* window = window_.get();
    SDL_Rect display{};
    if (fill && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) {
        warn("cannot go full screen: %s", escapedText(SDL_GetError()).c_str());
        return;
    }
    if (fill) {
        SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    }
    const SDL_Rect bounds = fill ? display : windowed_;
    SDL_SetWindowBordered(window, fill ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    filledByHand_ = fill;
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return sizeOf(width, height);
}

Vec2 Window::toFrame(Vec2 windowPoint) const {
    const Rect shown = letterbox(frame_, size());
    return (windowPoint - shown.origin) * (frame_.height / shown.size.height);
}

} // namespace desktop
