// A sun beside the start, a hole under the first field and a crystal under the second.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Sets out level 156 with two hole passages that both lead upwards, by 700 and by 200, and ties
// the sun near the start to the first asteroid's tag.
DECLARE_LEVEL(Level156, 156);

Level156::Level156() : Level(156, deepTurbulentRules()) {
    placeGates(h + 3700);
    place<SlowingField>({.at = {w / 2, h}});
    place<SlowingField>({.at = {w / 2, h + 1500}});
    placeCoins({w - 50, h / 2 - 300}, {w / 2 + 100, h + 600}, {w / 2 + 170, h + 2060}, {w / 2 - 200, h + 2630});

    const Asteroid& first = addAsteroid({.at = {w / 2 + 200, bottom + 400}, .force = 1.75f});
    addAsteroid({.at = {w / 2, h + 800}, .reach = 3, .force = 3, .crystal = Crystal{5}});
    addAsteroid({.at = {w / 2, h + 2100}, .reach = 3, .force = 2});

    // The entry lies 300 below the centre of the field at h and the exit 400 above it, so the
    // passage carries the hero past that field.
    place<HolePassage>(HolePassage::quick({w / 2 + 250, h - 300}, {w / 2 - 300, h + 400}, {.force = {5, 5}}));
    place<HolePassage>(HolePassage::quick({w / 2 - 250, h + 2800}, {w / 2 + 250, h + 3000}, {.force = {-2, 1}}));

    const Vec2 beam{w / 2 + 300, h + 2800};
    // 135 and 45 add up to 180, so they describe one line when the two angles turn in opposite
    // senses; altering one alone tilts the beam off its path.
    place<Beam>({.at = beam, .rotation = 135, .route = shuttle(beam, alongTrack(beam, 45, w / 2 - 400))});
    place<BlazingSun>({.at = {w / 2 - 250, h / 2}, .burstsOn = {first.tag()}});
}

} // namespace game
