#pragma once

#include "Controls.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/render/Renderer.h"

#include <array>
#include <chrono>
#include <optional>

namespace desktop {

/// Runs the game in its window until the player closes it: events, the ticks that are due, one frame, sleep.
/// While the window is minimised the game is in the background, and the loop only waits for events and keeps the
/// save's name held.
class MainLoop {
public:
    MainLoop(Window& window, engine::Application& application);

    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void playFrame();
    /// The next event that is waiting, as `SDL_PollEvent` gives it.
    static bool pollEvent(SDL_Event& event);
    /// Says where the time went between the last present and a late one: the moments that the last frame presented,
    /// and that this one ended its wait, ticked, drew and presented; and how long it `waited` for its beat.
    void logSlowFrame(int ticks, int drawCalls, const std::array<Clock::time_point, 5>& steps,
                      Clock::duration waited) const;
    /// Returns the seconds from the last frame's start to the new one's.
    double awaitNextFrame();

    Window& window_;
    engine::Application& application_;
    Controls controls_;
    engine::Renderer renderer_;
    engine::FrameClock frameClock_;
    Clock::time_point frameStart_;
    bool inBackground_ = false;
    std::optional<Clock::time_point> lastPresented_; ///< None before the first picture.
    bool closed_ = false;
};

} // namespace desktop
