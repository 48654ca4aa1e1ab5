#pragma once

#include <SDL.h>

namespace desktop {

/// Whether something manages the window's place on the desktop, and so can grant it the full screen. A bare X
/// display has nothing that would: there a request for the full screen changes nothing but what SDL believes.
bool hasWindowManager(SDL_Window& window);

} // namespace desktop
