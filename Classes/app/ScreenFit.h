#pragma once

#include "engine/Geometry.h"

namespace game {

/// The area that every screen and level is laid out for, in points.
inline constexpr engine::Size designSize{960, 1440};

/// Chooses the resource set and content scale for the device's frame, and covers the frame with the design area.
/// Start-up calls it, and so may a screen that follows one that changed the view.
void fitScreen();

/// Notes what kind of screen this is, in `Utils` and the settings, for the layouts that depend on it.
void recordScreen();

} // namespace game
