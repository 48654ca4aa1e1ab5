// Nothing but the dark, and asteroids that change lanes after every third.

#include "levels/Families.h"
#include "play/mechanics/Darkness.h"

namespace game {

// Puts the asteroids in two lanes, 250 to either side of the middle, and changes lane after each
// group of three; the last group has two.
DECLARE_LEVEL(Level135, 135);

Level135::Level135() : Level(135, darkVoidRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.coinIconOpens = 136;

    placeGates(h + 6000);
    placeCoins({w / 2 - 90, h + 1300}, {w / 2 + 90, h + 3000}, {w / 2 - 90, h + 4700}, {w / 2 + 90, h - 370});

    addAsteroid({.at = {w / 2 - 250, h / 2 - 200}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 - 250, h / 2 + 300}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h / 2 + 700}, .reach = 3});
    // From here each group starts on a new multiple of h and repeats the same steps, 500 and then
    // 700 further up. The last group stops after its first step.
    addAsteroid({.at = {w / 2 + 250, h + 700}});
    addAsteroid({.at = {w / 2 + 250, h + 1200}});
    addAsteroid({.at = {w / 2 + 250, h + 1900}});
    addAsteroid({.at = {w / 2 - 250, 2 * h + 1000}});
    addAsteroid({.at = {w / 2 - 250, 2 * h + 1500}});
    addAsteroid({.at = {w / 2 - 250, 2 * h + 2200}});
    addAsteroid({.at = {w / 2 + 250, 3 * h + 1500}});
    addAsteroid({.at = {w / 2 + 250, 3 * h + 2000}});

    place<Darkness>({.lights = {{w / 2 - 90, h}, {w - 100, h + 2000}, {w / 2 + 100, h + 4200}}});
}

} // namespace game
