// An alien that reaches into one of two flasks shrinks to nothing.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Lays out level 118: a pulling planet, three drones, one alien and two flasks in bubbles under a
// shared tag. Each flask has its own tick handler, which looks for an alien's hand inside the
// flask's box. On a hit the flask is removed, the alien dwindles, and the aliens are wiped out
// shortly after.
DECLARE_LEVEL(Level118, 118);

Level118::Level118() : Level(118, solarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 1500);
    // On a tall phone the first coin moves 200 further in from left.
    placeCoins({tallPhone ? left + 300 : left + 100, h / 2 - 180}, {w - 50, h / 2 - 180}, {w / 2 - 100, h + 130},
               {w / 2 - 30, h + 800});

    place<PullingPlanet>({.at = {w + 700, h + 400}, .reach = 1.5f, .force = 0.2f});
    place<PullingDrone>({.at = {w / 2 - 200, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2 + 200, h / 2 - 200}});
    place<PullingDrone>({.at = {200, h + 100}});

    Aliens& aliens = place<Aliens>(
        {.aliens = {{{w / 2 + 100, h}}}, .grip = Aliens::Grip::None, .handsLoose = Aliens::HandsLoose::Always});

    const int linked = freshTag();
    for (const Vec2 at : {Vec2{left + 100, h + 600}, Vec2{w / 2 + 50, h - 300}}) {
        Flask& flask = place<Potion>({.at = at, .tag = linked, .inBubble = true, .z = 9}).flask;
        // Aliens and flask are references to placed objects, so these captures outlast the
        // constructor and the loop.
        place<OneOff>({.earlyTick = [this, &aliens, &flask] {
            for (AlienLayerLevel* alien : aliens.all()) {
                if (!alien->hasHandIn(flask.boundingBox()))
                    continue;
                flask.RemoveObject();
                alien->dwindle();
                // Calling wipeOut at once would leave the dwindling no time. It clears the whole
                // group, which here is a single alien.
                after("HideAllien", 0.5f, [&aliens] { aliens.wipeOut(); });
            }
        }});
    }
}

} // namespace game
