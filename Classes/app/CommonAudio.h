#pragma once

namespace game {

/// The tune of the menus and of nearly every level.
inline constexpr const char* mainTune = "wonder_dog.ogg";

/// With music on, starts the main tune from its beginning, and audibly: a cleared level leaves the volume at 0.
void playMenuMusic();

/// With music on, raises its volume by one tick's worth, up to `ceiling`.
void fadeMusicIn(float ceiling);

/// The click of a button, if sound is on.
void playButtonSound();
void preloadButtonSound();

} // namespace game
