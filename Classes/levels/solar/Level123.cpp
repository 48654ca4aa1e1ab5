// A column of eight ships, of which only the lowest two can hit.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Lays out level 123: two drones, eight ships that all fire leftward, a cannon and a hole passage.
// From the third ship on, harmless is set, so the column looks longer than the danger is.
DECLARE_LEVEL(Level123, 123);

Level123::Level123() : Level(123, solarRules()) {
    rules.gates.exitZ = 1000;
    rules.gates.sliceZ = -2;
    // This is the same h + 2000 that placeGates gets, and the two have to be changed together.
    rules.opening.fixedPan = {.height = h + 2000, .seconds = 5};
    rules.ending.burnDelay = 0;
    rules.ending.burnPanelDelay = 1;

    placeGates(h + 2000);
    placeCoins({left + 70, h / 2 - 180}, {w / 2, h + 550}, {w / 2 - 400, h + 630}, {w - 30, h + 150});

    place<PullingDrone>({.at = {w / 2 - 100, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2, h + 200}});

    place<Fleet>({.at = {w - 200, 300}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w - 200, h / 2}, .fires = Fleet::leftward, .z = -100});
    // From here up the ships alternate between w - 200 and w - 400, which staggers the column.
    place<Fleet>({.at = {w - 200, h / 2 + 300}, .fires = Fleet::leftward, .harmless = true, .z = -100});
    place<Fleet>({.at = {w - 400, h}, .fires = Fleet::leftward, .harmless = true, .z = -100});
    place<Fleet>({.at = {w - 200, h + 400}, .fires = Fleet::leftward, .harmless = true, .z = -100});
    place<Fleet>({.at = {w - 400, h + 700}, .fires = Fleet::leftward, .harmless = true, .z = -100});
    place<Fleet>({.at = {w - 200, h + 900}, .fires = Fleet::leftward, .harmless = true, .z = -100});
    place<Fleet>({.at = {w - 400, h + 1100}, .fires = Fleet::leftward, .harmless = true, .z = -100});
    place<StoneCannon>({.y = h - 200});

    // The black hole sits 50 across and 50 up from the first harmless ship. The white one is h / 2
    // + 350 higher, but the push has a negative y, so it points back down.
    place<HolePassage>({.black = {w - 150, h / 2 + 350},
                        .white = {left + 100, h + 700},
                        .push = {{1.5f, -3}},
                        .blackZ = -1,
                        .whiteZ = -1});
}

} // namespace game
