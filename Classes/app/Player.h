#pragma once

#include "engine/audio/Audio.h"

#include <string>
#include <string_view>

/// The player's stored choices and possessions. The save has been checked when it was read (`checkSavedValues`), so
/// each is what its key holds.
namespace game {

inline constexpr const char* displayFont = "SpaceRanger.ttf";
inline constexpr int skinCount = 6;

bool soundOn();
bool musicOn();
/// Plays an effect if sound is on; otherwise returns 0.
engine::SoundId playSound(std::string_view file);

int coinBalance();
/// Adds or, if negative, takes coins, without overflow and without going below 0. Does not flush.
void addCoins(int amount);

/// 1 to `skinCount`: the chosen skin's number + 1.
int selectedPilot();
int selectedShip();

/// The keys that are true once a skin has been bought. They count from 0, the skin that every player has.
std::string pilotOwnedKey(int skin);
std::string shipOwnedKey(int skin);

/// 0 on ordinary screens; 1 or 2 on the longer ones.
int longerScreenType();

} // namespace game
