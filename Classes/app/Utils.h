#pragma once

#include "app/PowerUp.h"
#include "engine/Geometry.h"

namespace game {

/// What screens, overlays and levels leave for each other within one run of the game. Nothing here is saved.
class Utils {
public:
    Utils() = delete;

    static void setDesingResSize(int width, int height);
    static engine::Vec2 getDesignResSize();
    static void setResourceResSize(int width, int height);
    static engine::Vec2 getResourceResSize();
    /// 0 for the small resources, 1 for the medium ones.
    static void SetResolutionType(int type);
    static int GetResolutionType();
    static bool isSmallScreen() { return GetResolutionType() == 0; }
    /// The tall phone: a frame 1136 pixels high.
    static void SetIsiPhone5(bool tall);
    static bool GetIsiPhone5();

    /// The values of the selected space.
    enum { starMap = 0, theVoid = 1, turbulentSpace = 2, solarSystem = 4 };
    /// What the loading screen opens.
    static void SetSelectedSpace(int space);
    static int GetSelectedSpace();
    static void SetSelectedLevel(int number);
    static int GetSelectedLevel();

    /// The power-up that the running level is to apply.
    static void setClickedItemType(PowerUp powerUp);
    static PowerUp GetClickedItemType();
    /// The store page to build.
    static void SetBuyStoreItemType(int type);
    static int GetBuyStoreItemType();
    /// The player has closed a tutorial.
    static void SetIsHelp(bool closed);
    static bool GetIsHelp();
    /// A hazard has destroyed the hero; the running level answers within the same tick.
    static void SetHasZibDestroyed(bool destroyed);
    static bool GetHasZibDestroyed();

    /// Seconds that the opening pan takes for a distance in points.
    static float ViewRate(float distance) { return distance / 500; }
    static float getTimefromSpeedAndDistance(float speed, float distance) { return distance / speed; }

    /// Puts every value back to what it is when the process starts.
    static void reset();
};

} // namespace game
