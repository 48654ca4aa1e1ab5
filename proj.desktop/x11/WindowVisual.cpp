// Chooses the X visual of a window that shows frames filled on the processor, and words the display's refusal.

#include "WindowVisual.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <memory>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace desktop {
namespace {

#ifdef SDL_VIDEO_DRIVER_X11
/// The X display that `window` is on; null where it is not on X.
Display* xDisplayOf(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}
#endif

} // namespace

std::optional<std::string> visualOfEightBitsAChannel([[maybe_unused]] SDL_Window& window) {
#ifdef SDL_VIDEO_DRIVER_X11
    Display* display = xDisplayOf(window);
    if (!display)
        return std::nullopt;
    for (const int depth : {24, 32}) {
        XVisualInfo wanted{};
        wanted.screen = DefaultScreen(display);
        wanted.depth = depth;
        wanted.c_class = TrueColor;
        wanted.red_mask = 0xff0000;
        wanted.green_mask = 0xff00;
        wanted.blue_mask = 0xff;
        int count = 0;
        const std::unique_ptr<XVisualInfo, decltype(&XFree)> found(
            XGetVisualInfo(display,
                           VisualScreenMask | VisualDepthMask | VisualClassMask | VisualRedMaskMask |
                               VisualGreenMaskMask | VisualBlueMaskMask,
                           &wanted, &count),
            XFree);
        if (found && count > 0) {
            char id[24];
            std::snprintf(id, sizeof id, "0x%lx", found->visualid);
            return std::string(id);
        }
    }
#endif
    return std::nullopt;
}

std::string whyNoWindowShowsTheGame(SDL_Window& window, const std::string& sdlSaid) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (Display* display = xDisplayOf(window)) {
        const Visual* own = DefaultVisual(display, DefaultScreen(display));
        const int kind = own->c_class;
        const bool ownColours = kind == TrueColor || kind == DirectColor;
        // Of a channel's mask, its bits; the display's own pixels are refused for them only outside 5 to 8.
        const auto bitsOf = [](unsigned long mask) { return std::popcount(mask); };
        const bool channelsFit =
            ownColours &&
            std::ranges::all_of(std::array{own->red_mask, own->green_mask, own->blue_mask},
                                [&](unsigned long mask) { return bitsOf(mask) >= 5 && bitsOf(mask) <= 8; });
        if (!channelsFit) {
            // Where a pixel is not its own red, green and blue.
            const char* colours = kind == PseudoColor || kind == StaticColor ? ", from a palette"
                                  : kind == GrayScale || kind == StaticGray  ? ", in greys"
                                                                             : "";
            return "this display cannot show the game: its windows have " +
                   std::to_string(DefaultDepth(display, DefaultScreen(display))) + " bits a pixel" + colours +
                   ", and the game's pictures need windows of 5 to 8 bits of each of red, green and blue";
        }
    }
#endif
    return "cannot show the game in a window here: " + sdlSaid;
}

} // namespace desktop
