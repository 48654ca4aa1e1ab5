// The stories of the Void's and Turbulent Space's lessons, each adding its props and flying one round among them that
// ends where it began.

#include "tutorial/Scripts.h"

#include "objects/GravityField.h"
#include "objects/GravityPlanet.h"
#include "objects/Radiation.h"
#include "tutorial/Demonstration.h"

namespace game::scripts {
namespace {

/// Out through the gate, and then home round the right of the screen.
void leaveAndComeRound(Demonstration& demo, FlightPlan& plan, float returnSeconds, Node::Callback onceOut) {
    const float w = demo.w;
    const float h = demo.h;
    plan.curve(2, {w / 2 - 200, h}, {w / 2 - 200, h + 1100}, {w / 2, h + 1300})
        .then(std::move(onceOut))
        .curve(returnSeconds, {w + 1100, h + 1300}, {w + 1100, h / 2}, plan.start);
}

} // namespace

void twoAsteroids(Demonstration& demo, FlightPlan& plan) {
    const Orbit lower{demo.planet1().position()};
    const Orbit upper{demo.planet2().position()};
    const Vec2 farRight{demo.w + 1100, 500};
    plan.curve(2, plan.start, plan.start, lower(-15))
        .curve(1, lower(-15), lower(15), lower(45))
        .swing(lower, 45, 315)
        .curve(3, lower(-15), lower(15), upper(-90))
        .swing(upper, -90, 450)
        .curve(1, upper(90), {demo.w / 2, demo.h}, {demo.w / 2, demo.h + 300})
        .curve(1, farRight, farRight, plan.start);
}

void radiation(Demonstration& demo, FlightPlan& plan) {
    twoAsteroids(demo, plan);

    // One sweep there and back is one round of the flight, so the hero always finds the way clear.
    const Vec2 left{-demo.w / 2, demo.h / 2};
    const Action sweep = act::loop({act::moveTo(8.5f, {demo.w * 1.5f, left.y}), act::moveTo(8.5f, left)});
    Node& beam = demo.add<Radiation>(0, 0, nullptr, left).setScale(1).setZ(depth::props);
    beam.after(demo.takeOffSeconds(), [&beam, sweep] { beam.run(sweep); });
}

void holes(Demonstration& demo, FlightPlan& plan) {
    const Orbit orbit{demo.planet1().position()};
    const Vec2 blackHole{demo.visible.left() + 140, orbit.centre.y};
    const Vec2 whiteHole{demo.visible.right() - 100, demo.h - 400};
    demo.addProp("blackhole.png", blackHole).setScale(0.7f).run(act::spin(10));
    demo.addProp("whitehole.png", whiteHole).setScale(0.7f).run(act::spin(10));
    // Stretched a little, to close the way from edge to edge.
    demo.add<ParticleSystem>("fixed_barrier.plist", ParticleSpace::Grouped)
        .setPosition({-200, demo.h / 2 + 100})
        .setScaleX(1.1f)
        .setZ(depth::props);

    plan.curve(1, plan.start, plan.start, orbit(-90))
        .swing(orbit, -90, 90, 2)
        .curve(2, orbit(120), orbit(150), blackHole)
        .then(act::moveTo(0, whiteHole));
    leaveAndComeRound(demo, plan, 1, [&demo] { demo.trail.DisablePicturesAdding(); });
}

void largePlanet(Demonstration& demo, FlightPlan& plan) {
    // Placed by its edge, so that the same limb shows whatever size pictures have on this screen.
    constexpr float limbWidth = 90;
    Node& planet = demo.add<GravityPlanet>(1, 0, nullptr, Vec2{}).setZ(depth::scenery);
    planet.setPosition({demo.visible.left() + limbWidth - planet.width() / 2, demo.h / 2}).run(act::spin(20));

    const Orbit lower{demo.planet1().position()};
    const Orbit upper{demo.planet2().position()};
    const Vec2 wellClear = lower.centre + upper.centre + Vec2{160, -660};
    plan.curve(1, plan.start, plan.start, lower(-30))
        .swing(lower, -30, 330)
        .curve(2, lower(-30), wellClear, upper(-30))
        .swing(upper, -30, 60);
    leaveAndComeRound(demo, plan, 2, [&demo] { demo.trail.DisablePictureAddingFinally(); });
}

void gravityBelt(Demonstration& demo, FlightPlan& plan) {
    const float w = demo.w;
    const float h = demo.h;
    const float beltY = h / 2 + 300;
    GravityField::addHaze(demo, {0, beltY}, 2, 0).setZ(depth::belt);

    const Orbit ordinary{demo.planet2().position()};
    plan.appear()
        .curve(1, plan.start, plan.start, ordinary(225))
        .swing(ordinary, 225, 405)
        .curve(3, ordinary(75), {w / 2, beltY + 100}, {w / 2 - 100, beltY + 140})
        .then([&demo] { demo.trail.DisablePicturesAdding(); })
        .blinkOut()
        .goBack()
        .appear();

    const Orbit crystal{demo.planet1().position()};
    plan.swing(crystal, -90, 360)
        .curve(1, {w / 2, h}, {w / 2, h + 1100}, {w / 2 + 1100, h / 2})
        .curve(1, {w, -1300}, {w - 550, -750}, plan.start)
        .then([&demo] { demo.trail.DisablePictureAddingFinally(); });
}

} // namespace game::scripts
