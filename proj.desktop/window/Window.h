// The game's window on the desktop, and SDL's video that it needs.

#pragma once

#include "SharperPictures.h"
#include "engine/render/window/FramePacing.h"
#include "engine/render/window/WindowDevice.h"
#include "proj.desktop/x11/OpenGlQuestion.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace desktop {

/// SDL's video, kept running while it lives; a window needs it for the whole of its life. On X, the display is asked
/// for OpenGL before the video starts, in a process of its own, and SDL connects to it only once the question's
/// connection was taken. Throws `std::runtime_error` if there is no display to put a window on, or none that answers.
class Video {
public:
    /// On the display that `openGlOnX` asks, where it is not null.
    explicit Video(std::unique_ptr<OpenGlQuestion> openGlOnX);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    /// In pixels, of the window that shows the frame before anyone resizes it.
    engine::Size windowFor(engine::Size frame) const;
    /// Why OpenGL would not draw on the X display that the video is on, as the question of it answered; nothing where
    /// it would. Asked once.
    std::optional<std::string> whyOpenGlWouldNotDrawOnX() const;

private:
    /// Asked before the video starts, where SDL would be on X; asked when it is wanted, where SDL found X later.
    mutable std::unique_ptr<OpenGlQuestion> openGlOnX_;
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
    /// Shows the frame drawn since the last, and paces the next by what it cost (`FramePacing`): once a frame.
    engine::FramePacing::Shown present(const engine::FramePacing::Drawn& frame);

    /// In the units of mouse events.
    engine::Size size() const;
    /// The frame pixel under a point of the window. The bars lie outside the frame.
    engine::Vec2 toFrame(engine::Vec2 windowPoint) const;

private:
    /// Opens the window, hidden, and its renderer for OpenGL; says why they will not do where they cannot be had or
    /// a software driver would draw through them.
    std::optional<std::string> openForOpenGl(const Video& video, engine::Size frame);
    /// Opens a window that shows frames filled on the processor in its own surface, with no renderer, as OpenGL will
    /// not, for `why`: in pixels of the game's own, of 10 bits a channel, where the display's give it no surface.
    /// Throws, saying why in the player's words, where the display has no pixels that it can show.
    void openWithoutOpenGl(const Video& video, engine::Size frame, const std::string& why);
    /// The full screen where no window manager grants it.
    void fillDisplayByHand(bool fill);

    engine::Size frame_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    /// OpenGL's where a graphics chip draws; elsewhere none, as SDL allows none on a window whose own surface shows
    /// the frames.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    /// A graphics chip's driver, through SDL's renderer; or, wherever OpenGL would not draw on a chip (no GLX, only
    /// indirect contexts, no driver, no render targets, a software driver), frames filled on the processor by this
    /// process, at a fraction of what a software driver costs.
    std::unique_ptr<engine::WindowDevice> device_;
    /// Shows the device's frames; where they are filled on the processor, they are drawn at fewer pixels where they
    /// cannot keep pace.
    std::optional<engine::FramePacing> pacing_;
    int largestTexture_ = 0;
    PictureChoice pictures_;
    /// Where the window stood before it filled the display by hand.
    SDL_Rect windowed_{};
    bool filledByHand_ = false;
};

} // namespace desktop
