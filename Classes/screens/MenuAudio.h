#pragma once

namespace game {

inline constexpr const char* menuTune = "wonder_dog.ogg";

/// With music on, starts the menus' tune from its beginning, and audibly: a cleared level leaves the volume at 0.
void playMenuMusic();

/// With music on, raises its volume by one tick's worth, up to `ceiling`.
void fadeMusicIn(float ceiling);

/// The click of a menu's button, if sound is on.
void playButtonSound();
void preloadButtonSound();

} // namespace game
