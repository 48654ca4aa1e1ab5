// A window's own pixels where SDL makes no surface of them, shown by the game itself, and the words for a display that
// no window of the game can show.

#pragma once

#include "engine/render/window/OwnSurface.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace desktop {

/// A window's pixels of 10 bits a channel, the display's own on some wide-gamut desktops, which SDL gives no surface:
/// an image of the game's that each frame is laid into and then put into the window, through memory that the X server
/// shares where it runs on this machine (MIT-SHM), else over the connection. The memory is a file that the server is
/// handed and that goes with the last of the two to let go, however each ends, or a System V segment where the server
/// takes no file. A window of 8 bits a channel beside the display's own would have the server convert every frame into
/// its pixels, which in a large window took it longer than a frame lasts.
class TenBitPixels final : public engine::OwnSurface {
public:
    /// For `window`, where it is on X and its visual has 10 bits of red, green and blue in a word of 32, from the top
    /// down, as SDL's ARGB2101010 has them, in this machine's byte order; else null.
    static std::unique_ptr<TenBitPixels> of(SDL_Window& window);
    ~TenBitPixels() override;
    TenBitPixels(const TenBitPixels&) = delete;
    TenBitPixels& operator=(const TenBitPixels&) = delete;

    SDL_Surface* surface() override;
    bool show() override;

private:
    struct WindowImage;
    explicit TenBitPixels(std::unique_ptr<WindowImage> image);

    std::unique_ptr<WindowImage> image_;
};

/// In the player's words, why the display cannot show the game in `window`, whose surface SDL refused, saying
/// `sdlSaid`: what the display's windows hold, where it is X and its pixels are of none of the kinds that the game
/// shows, else SDL's own reason. It lives beside the pixels, as it asks of the display's visual the same question of
/// its 10 bits a channel as `TenBitPixels::of` asks of the window's, so that the two cannot part.
std::string whyNoWindowShowsTheGame(SDL_Window& window, const std::string& sdlSaid);

} // namespace desktop
