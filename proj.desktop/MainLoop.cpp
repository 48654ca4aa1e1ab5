// Runs the game in its window until the player closes it: the events, the ticks that are due, one frame, and a sleep
// until the next is due.

#include "MainLoop.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "proj.desktop/x11/DisplayWatch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace desktop {
namespace {

/// Rounded up, so that a frame that is on time is always worth a whole tick.
constexpr auto framePeriod =
    std::chrono::ceil<std::chrono::nanoseconds>(std::chrono::duration<int, std::ratio<1, engine::ticksPerSecond>>(1));

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A frame presented longer than this after the one before is logged with what it did: at 40 frames a second the eye
/// sees it. The gap counts the wait before the frame too, since a frame that overran its period leaves the next one
/// to wait for a later slot.
constexpr Milliseconds slowFrame{25};

bool switchesFullscreen(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    return !key.repeat && (code == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT)));
}

/// The longest that SDL is to wait for an event, for the wait to end at `due`: rounded up, so that `due` has come when
/// it ends; 0 where it has come already, and for a `due` that never comes, as long as an int of milliseconds holds.
int millisecondsUntil(std::chrono::steady_clock::time_point due) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::clamp<decltype(wait)>(wait, 0, std::numeric_limits<int>::max()));
}

} // namespace

MainLoop::MainLoop(Window& window, engine::Application& application)
    : window_(window), application_(application), controls_(window), renderer_(window.device(), engine::assets()) {}

void MainLoop::run() {
    frameStart_ = Clock::now() - framePeriod;
    while (!closed_) {
        if (!inBackground_)
            playFrame();
        // Hidden, the game sleeps until an event comes or its save's name is due to be held again, whichever comes
        // first: a window that keeps getting events, keys or a change of keyboard layout, keeps it held on time too.
        else if (SDL_Event event; SDL_WaitEventTimeout(&event, millisecondsUntil(engine::settings().keepHeld())))
            handle(event);
    }
}

void MainLoop::playFrame() {
    const int ticks = frameClock_.advance(awaitNextFrame());
    const Clock::time_point started = Clock::now();
    for (SDL_Event event; pollEvent(event);)
        handle(event);
    if (inBackground_)
        return;
    for (int i = 0; i < ticks; ++i) {
        controls_.updateTilt();
        engine::director().tick();
    }
    engine::settings().keepHeld();
    const Clock::time_point ticked = Clock::now();
    window_.fitFrame();
    const int drawCalls = renderer_.drawFrame(engine::director());
    const Clock::time_point drawn = Clock::now();
    // What a frame spent loading the pictures that it shows, later frames will not; a cross-fade draws two scenes
    // for a moment. What the frame hid, where it shows soon, is filled on top then: as much again for each time over
    // that it would have covered the output as what the frame filled did for its own.
    const double filled = renderer_.outputsFilled();
    const double uncovering = engine::director().uncoversSoon() && filled > 0 ? renderer_.outputsHidden() / filled : 0;
    const auto [presented, waited] = window_.present({.started = started,
                                                      .period = framePeriod,
                                                      .loading = renderer_.work().loadingWhatShows(),
                                                      .likeTheNext = !engine::director().isCrossFading(),
                                                      .uncovering = uncovering});
    const std::optional<Clock::time_point> lastPresented = std::exchange(lastPresented_, presented);
    if (!lastPresented) {
        DisplayWatch::firstPictureUp();
        engine::log("the first picture is up; frames presented over %.0f ms after the one before are logged",
                    slowFrame.count());
    } else if (presented - *lastPresented > slowFrame)
        logSlowFrame(ticks, drawCalls, {*lastPresented, started, ticked, drawn, presented}, waited);
}

void MainLoop::logSlowFrame(int ticks, int drawCalls, const std::array<Clock::time_point, 5>& steps,
                            Clock::duration waited) const {
    const engine::TextureCache::Work& work = renderer_.work();
    const auto [atlasWidth, atlasHeight] = renderer_.atlasSize();
    const auto span = [&](std::size_t from) { return Milliseconds(steps[from + 1] - steps[from]).count(); };
    const std::string largest =
        work.largest ? ", the largest " + work.largest->name + " of " + std::to_string(work.largestPixels) : "";
    engine::log("a frame came %.1f ms after the last: waiting %.1f, events and %d ticks %.1f, drawing %.1f (%d "
                "pictures decoded, %zu pixels%s, %.1f ms; %d uploads, %.1f ms; of those for later frames %.1f ms; the "
                "atlas %s %d x %d; submitting %.1f ms; %d draw calls), waiting for its beat %.1f, present %.1f",
                Milliseconds(steps[4] - steps[0]).count(), span(0), ticks, span(1), span(2), work.decoded,
                work.decodedPixels, largest.c_str(), work.decoding.count(), work.uploads, work.uploading.count(),
                work.ahead.count(), work.atlasRemade ? "made anew at" : "stays", atlasWidth, atlasHeight,
                work.submitting.count(), drawCalls, Milliseconds(waited).count(),
                span(3) - Milliseconds(waited).count());
}

bool MainLoop::pollEvent(SDL_Event& event) {
    // What the event does, a tap that saves, is outside: only SDL's reading of the display is a call that waits for it.
    const DisplayWatch::Inside reading;
    return SDL_PollEvent(&event);
}

double MainLoop::awaitNextFrame() {
    // A 60 Hz display has used the time up in `present`. Faster ones, and drivers that do not wait, leave some.
    const Clock::time_point start = std::max(frameStart_ + framePeriod, Clock::now());
    std::this_thread::sleep_until(start);
    return std::chrono::duration<double>(start - std::exchange(frameStart_, start)).count();
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        const Uint8 change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN)
            setInBackground(true);
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 change == SDL_WINDOWEVENT_SHOWN)
            setInBackground(false);
    } else if (event.type == SDL_KEYDOWN && switchesFullscreen(event.key)) {
        window_.toggleFullscreen();
    } else if (!inBackground_) {
        controls_.handle(event);
    }
}

void MainLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    engine::log(inBackground ? "entering the background" : "entering the foreground");
    if (inBackground) {
        controls_.letGo();
        application_.enterBackground();
    } else {
        application_.enterForeground();
        frameStart_ = Clock::now(); // the time away is not owed
        if (lastPresented_)
            lastPresented_ = frameStart_; // nor is it a late frame
    }
}

} // namespace desktop
