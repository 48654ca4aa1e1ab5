#pragma once

#include "Pictures.h"
#include "engine/render/window/FrameScale.h"
#include "engine/render/window/WindowDevice.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace desktop {

/// SDL's video, kept running while it lives; a window needs it for the whole of its life.
/// Throws `std::runtime_error` if there is no display to put a window on.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    /// In pixels, of the window that shows the frame before anyone resizes it.
    engine::Size windowFor(engine::Size frame) const;
};

/// A resizable window that shows the game's frame as large as it fits, undistorted, between black bars.
class Window {
public:
    Window(const Video& video, engine::Size frame);

    engine::RenderDevice& device() { return device_->drawing(); }
    /// A picture that cannot be read leaves the system's own icon.
    void setIcon(const std::filesystem::path& picture);
    /// Lays the frame out for the size that the window has now, and chooses the pictures that suit it there.
    void fitFrame();
    /// Between showing the frame in a window and filling the screen with it.
    void toggleFullscreen();
    /// Shows the frame drawn since the last, counted from `started`, when the frame began, in its `period`: one filled
    /// on the processor on its beat (`FrameBeat`). Returns how long it waited for the beat, which is no part of what
    /// the frame cost.
    std::chrono::steady_clock::duration present(std::chrono::steady_clock::time_point started,
                                                std::chrono::duration<double> period);
    /// Notes that a frame was `busy` of the `period` that it had, so that frames are drawn at a size that keeps pace;
    /// unless it did what the frames after it will not (`likeTheNext` false), as a cross-fade. `uncovering`: what
    /// frames will fill on top once what this one hid shows, soon, as a share of what it filled; 0 where nothing does.
    void frameTook(std::chrono::duration<double> busy, std::chrono::duration<double> period, bool likeTheNext = true,
                   double uncovering = 0);

    /// In the units of mouse events.
    engine::Size size() const;
    /// The frame pixel under a point of the window. The bars lie outside the frame.
    engine::Vec2 toFrame(engine::Vec2 windowPoint) const;

private:
    /// The full screen where no window manager grants it.
    void fillDisplayByHand(bool fill);

    engine::Size frame_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    /// OpenGL's; none where frames are filled on the processor, which are shown through the window's own surface.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    /// A graphics chip's driver, through SDL's renderer; or, where a software GL driver would draw instead, frames
    /// filled on the processor by this process, at a fraction of its cost.
    std::unique_ptr<engine::WindowDevice> device_;
    /// Frames filled on the processor, by either device, are drawn at fewer pixels where they cannot keep pace.
    engine::FrameScale frameScale_{false};
    std::chrono::duration<double> processorBefore_; ///< The process's time on the processor when the last frame ended.
    int largestTexture_ = 0;
    PictureChoice pictures_;
    /// Where the window stood before it filled the display by hand.
    SDL_Rect windowed_{};
    bool filledByHand_ = false;
};

} // namespace desktop
