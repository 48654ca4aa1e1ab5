// Whether a window manager runs on the display, which alone can grant a window the full screen.

#include "WindowManager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The game plays on X displays through SDL's X11 driver, whose windows this reads, as the build requires Xlib: an SDL
// built without that driver could show the game on no X display, and has no X window to give.
#ifndef SDL_VIDEO_DRIVER_X11
#error "the desktop game needs an SDL built with its X11 video driver"
#endif

namespace desktop {

bool hasWindowManager(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info))
        return true;
    if (info.subsystem == SDL_SYSWM_X11) {
        // A manager that follows the desktop's common rules names its own window on the root one.
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None)
            return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                              &format, &count, &after, &value) == Success &&
                           type == XA_WINDOW && count == 1;
        if (value)
            XFree(value);
        return named;
    }
    return true; // the other desktops always have one
}

} // namespace desktop
