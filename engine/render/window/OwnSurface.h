// Pixels of a window's own that SDL makes no surface of, as a surface that frames filled on the processor are laid in.

#pragma once

struct SDL_Surface;

namespace engine {

/// A window's pixels as the display has them, where SDL's window surface cannot hold them (on X, a display of 10 bits
/// a channel), kept and handed to the display by the platform's own means; `SdlSoftwareDevice` lays each frame into
/// it as into SDL's. Another format than the display's own would have the display convert every frame, which in a
/// large window can take it longer than a frame lasts.
class OwnSurface {
public:
    virtual ~OwnSurface() = default;

    /// At the window's present size in pixels, made anew where it changed since the last; null where the display gives
    /// none, with SDL's error saying why. Each of its pixels is one of SDL's pixel formats.
    virtual SDL_Surface* surface() = 0;
    /// Hands what was laid in the surface to the display, and returns once the display has taken it: false where it
    /// refused, with SDL's error saying why.
    virtual bool show() = 0;
};

} // namespace engine
