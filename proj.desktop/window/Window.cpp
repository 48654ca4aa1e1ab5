#include "Window.h"

#include "AddressSpace.h"
#include "proj.desktop/x11/OpenGlOnX.h"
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

/// SDL's renderer that shows the window's own pixels without OpenGL; null where there is none.
SDL_Renderer* openSoftwareRenderer(SDL_Window* window) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i)
        if (SDL_RendererInfo info{};
            SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software")
            if (SDL_Renderer* renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE))
                return renderer;
    return nullptr;
}

/// Why OpenGL will not draw the game's frames on this display, asked before a window opens: on X, of the server, on
/// a connection of its own. Elsewhere nothing, and the window's renderer answers.
std::optional<std::string> whyNoOpenGlOnTheDisplay() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        return whyOpenGlWouldNotDrawOnX();
    return std::nullopt;
}

} // namespace

Video::Video() {
    // Fingers are handled as fingers, and a click that focuses the window still counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (const MutedStderr muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display");
    // With no display SDL falls back on a driver that shows nothing, as it does when asked for one. The game would
    // play unseen, with nothing to end it but a signal, and save: it ends as where there is no display at all.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on");
    }
    if (driver == "x11")
        takeXErrors();
    SDL_StopTextInput();
}

Video::~Video() {
    SDL_Quit();
}

Size Video::windowFor(Size frame) const {
    Size room = frame;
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
    std::optional<std::string> why = whyNoOpenGlOnTheDisplay();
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
    // Else SDL would show the window's pixels through an OpenGL texture. It lays them into shared memory where the X
    // server offers that, and sends them over the connection otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(openWindow(video, frame, 0));
    if (!window_)
        fail("cannot open a window");
    renderer_.reset(openSoftwareRenderer(window_.get()));
    if (!renderer_ || !SdlSoftwareDevice::canShowIn(*window_))
        fail("cannot show the window's pixels, and OpenGL will not draw them: " + why);
    const int filling = fillingThreads();
    device_ = std::make_unique<SdlSoftwareDevice>(*window_, *renderer_, filling);
    pacing_.emplace(*device_);
    largestTexture_ = sharperFolderLargestSide;
    log("no OpenGL here: %s; frames are filled on the processor on %s; fills with %s", why.c_str(),
        onThreads(filling).c_str(), std::string(nameOf(fillingSet())).c_str());
}

void Window::setIcon(const std::filesystem::path& picture) {
    Image icon = loadStraightPng(picture);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        icon.empty() ? nullptr
                     : SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                          icon.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface)
        SDL_SetWindowIcon(window_.get(), surface.get());
    else
        warn("missing or broken asset: %s", picture.filename().c_str());
}

void Window::fitFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Rect shown = letterbox(frame_, sizeOf(width, height));
    device_->setViewport(shown);
    // Chosen for the window's pixels, as the pictures' halvings are, whatever share of them a frame is drawn at: a
    // scene that changed its scale would otherwise look up the pictures that it shows later in another folder, and
    // decode them on the frame that shows them, beside their copies from the first.
    pictures_.follow(shown.size, largestTexture_);
}

void Window::toggleFullscreen() {
    if (filledByHand_ || !hasWindowManager(*window_)) {
        fillDisplayByHand(!filledByHand_);
        return;
    }
    const bool isFullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(window_.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        warn("cannot %s full screen: %s", isFullscreen ? "leave" : "go", SDL_GetError());
}

void Window::fillDisplayByHand(bool fill) {
    // With nobody to refuse it, the window simply takes the display's place and size, and gives them back after.
    SDL_Window* window = window_.get();
    SDL_Rect display{};
    if (fill && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) {
        warn("cannot go full screen: %s", SDL_GetError());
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
