// Which of the X display's kinds of pixel a window without OpenGL takes, and how to say that none will do.

#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace desktop {

/// The X visual of 8 bits of red, green and blue, in that order, that the display offers beside its own where its own
/// has pixels that SDL cannot give a window's surface (10 bits a channel, say), as SDL's hint for the window's visual
/// names it; none where the window is not on X or the display offers no such visual. Of 24 bits a pixel where there is
/// one, else of 32, whose fourth byte a compositor reads as the frame's own opacity, which is whole.
std::optional<std::string> visualOfEightBitsAChannel(SDL_Window& window);

/// In the player's words, why the display cannot show the game in `window`, whose surface SDL refused, saying
/// `sdlSaid`: what the display's windows hold, where it is X and its pixels are not of 5 to 8 bits a channel, else
/// SDL's own reason.
std::string whyNoWindowShowsTheGame(SDL_Window& window, const std::string& sdlSaid);

} // namespace desktop
