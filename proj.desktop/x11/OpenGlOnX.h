// What OpenGL would do with the game's frames on an X display, asked of the display itself.

#pragma once

#include <optional>
#include <string>

struct _XDisplay;

namespace desktop {

/// Why OpenGL would not draw the game's frames on `display`, in a few words ("the display has no GLX"); nothing where a
/// graphics chip's driver would. It would not where the server has no GLX, or refuses its window or context, where the
/// library finds no driver of its own for the display, where a context reaches it only indirectly, over the X protocol,
/// where the driver cannot draw into textures, and where it fills its pixels on the processor. What the server refuses
/// meanwhile is an answer (`XErrorsCaught`). It loads the OpenGL library and a driver, makes a window, its colormap
/// and a context, and clears none of them up: it is for a process of its own, which the game ends once it has the
/// answer, and the display frees what the process made as its connection closes (`OpenGlQuestion`).
std::optional<std::string> whyOpenGlWouldNotDrawOn(_XDisplay& display);

} // namespace desktop
