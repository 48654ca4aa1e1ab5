#pragma once

#include <string>

namespace desktop {

/// Shows a line that stops the game before its window opens in a box of the desktop's, until the player closes it:
/// a game started from the desktop's menu has no terminal in which to read it. Shows nothing, and returns false,
/// where there is no display, or where SDL was told to use a driver that shows nothing. The box goes when the game
/// ends, whatever ends it.
bool showRefusal(const std::string& line);

} // namespace desktop
