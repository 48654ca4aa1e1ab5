#pragma once

#include <optional>
#include <string>

namespace desktop {

/// Why OpenGL would not draw the game's frames on the X display that SDL's video is on, in a few words ("the display
/// has no GLX"); nothing where a graphics chip's driver would. It would not where the server has no GLX, or refuses
/// its context, where a context reaches it only indirectly, over the X protocol, where the driver cannot draw into
/// textures, and where it fills its pixels on the processor. Asked on a connection of its own, closed after: what a
/// driver starts for a display (a software one's threads and stores) goes with it, and what the server refuses there
/// is an answer (`XErrorsCaught`). The libraries' own lines are muted. Nothing where the display cannot be reached.
std::optional<std::string> whyOpenGlWouldNotDrawOnX();

} // namespace desktop
