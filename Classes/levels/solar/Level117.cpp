// A rock knocked into an alien wipes out all three, and the beam that bars the way to the crystal.

#include "levels/Families.h"
#include "objects/Effects.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Lays out level 117: a beam bars the way, two shuttling beams shield against four fleets, and
// three boulders wait near three aliens. One contact handler joins the pieces: when something with
// the usual barrier tag meets an alien's torso, all the aliens and the barring beam go. The
// handler needs the aliens and the bar, so both are placed before it.
DECLARE_LEVEL(Level117, 117);

Level117::Level117() : Level(117, solarRules()) {
    rules.opening.waits = OpeningRules::Wait::Player;

    placeGates(h + 2500);
    placeCoins({w / 2 - 200, h / 2 - 180}, {w / 2 + 100, h - 200}, {w / 2 + 250, h + 700}, {100, h + 700});

    addAsteroid({.at = {w / 2 + 100, h + 800}, .crystal = Crystal{8, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2 - 300, h + 500}});

    // Kept as a reference so that the contact handler can switch this beam off later.
    Radiation& bar = place<Beam>({.at = {w / 2, h + 300}, .z = 1}).radiation;
    bar.setScaleX(1.2f);
    // Places an upright half-length beam that moves between low and high at a fixed x, and returns
    // its radiation for use as a blocker. Both start at h + 2000, which lies within either route:
    // h + 1100 to h + 2200, and h + 1700 to h + 2900.
    const auto lift = [this](float x, float low, float high) -> Actor* {
        return &place<Beam>(
                    {.at = {x, h + 2000}, .rotation = 90, .route = {{{x, low}}, {{x, high}}}, .length = 0.5f, .z = 1})
                    .radiation;
    };
    const std::vector<Actor*> lifts{lift(250, h + 1100, h + 2200), lift(w - 250, h + 1700, h + 2900)};
    // Two facing pairs of ships, and all four take both lifts as blockers.
    for (const float y : {h + 600, h + 1100}) {
        place<Fleet>({.at = {100, y}, .blockers = lifts, .z = -100});
        place<Fleet>({.at = {w - 100, y}, .fires = Fleet::leftward, .blockers = lifts, .z = -100});
    }

    for (const float x : {w / 2, w / 2 + 150, w / 2 + 300}) {
        // A copy of the ready-made definition, so that knocks can be changed before the boulder is
        // built.
        Boulder::Def rock = Boulder::lively({x, h / 2 + 100}, Boulder::Turning::Idly);
        rock.knocks = false;
        place<Boulder>(rock);
    }
    Aliens& aliens =
        place<Aliens>({.aliens = {{{w - 200, h / 2 + 400}}, {{w - 200, h / 2 + 600}}, {{w - 200, h / 2 + 800}}},
                       .grip = Aliens::Grip::None,
                       .handsLoose = Aliens::HandsLoose::NearFirstAlien});

    place<OneOff>({.touching = [this, &aliens, &bar](const Contact& contact) {
        if (!contact.joins(BarrierObject::usualTag, AlienLayerLevel::torsoTag))
            return;
        // The bursts need the aliens' positions, so they are added before wipeOut.
        for (const AlienLayerLevel* alien : aliens.all())
            addBurst(stage, "boom.plist", alien->alienSprite.position());
        aliens.wipeOut();
        addBurst(stage, "boom.plist", bar.position());
        bar.setVisible(false);
        // Hiding the beam does not touch its physics body, which would go on colliding unless
        // disabled.
        bar.body->SetEnabled(false);
    }});
}

} // namespace game
