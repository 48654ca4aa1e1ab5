// Chooses the X visual of a window that shows frames filled on the processor, and words the display's refusal.
#include "WindowVisual.h"

#include <SDL_syswm.h>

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

std::string whyNoWindowShowsTheGame(SDL_Window& window) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (Display* display = xDisplayOf(window)) {
        const int kind = DefaultVisual(display, DefaultScreen(display))->c_class;
        // Where a pixel is not its own red, green and blue.
        const char* colours = kind == PseudoColor || kind == StaticColor ? ", from a palette"
                              : kind == GrayScale || kind == StaticGray  ? ", in greys"
                                                                         : "";
        return "this display cannot show the game: its windows have " +
               std::to_string(DefaultDepth(display, DefaultScreen(display))) + " bits a pixel" + colours +
               ", and the game's pictures need windows of 5 to 8 bits of each of red, green and blue";
    }
#endif
    return std::string("cannot show the game in a window here: ") + SDL_GetError();
}

} // namespace desktop
