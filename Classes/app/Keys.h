#pragma once

/// Keys of the settings store. Save files depend on their exact spelling.
/// Those of single levels are in LevelId.h, those of power-ups in PowerUp.h.
namespace game::keys {

inline constexpr const char* firstLaunch = "firstlaunch";
inline constexpr const char* sound = "issound";
inline constexpr const char* music = "ismusic";
inline constexpr const char* coins = "totalstars";
inline constexpr const char* pilot = "selectedzib";
inline constexpr const char* ship = "selectedship";
inline constexpr const char* spaceTheme = "islevel";
inline constexpr const char* longerScreen = "islonger";
inline constexpr const char* tablet = "isipad";
inline constexpr const char* voidReached = "thevoid";
inline constexpr const char* turbulentReached = "turbulentspace";
inline constexpr const char* voldiReached = "voldispace";
inline constexpr const char* solarReached = "solarsystem";
inline constexpr const char* gammaReached = "gammasector";

} // namespace game::keys
