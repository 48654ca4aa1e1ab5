// The stories of the lessons of the later hazards, exploding planets to fleets, most setting out round one planet and
// coming home round the other.

#include "app/Utils.h"
#include "objects/AlienFleet.h"
#include "objects/ElementBall.h"
#include "tutorial/Demonstration.h"
#include "tutorial/Scripts.h"

namespace game::scripts {
namespace {

/// Most of these lessons set out round the right-hand planet and come home round the left-hand one.
struct Pair {
    explicit Pair(const Demonstration& demo) : left{demo.planet1().position()}, right{demo.planet2().position()} {}

    Orbit left;
    Orbit right;
};

/// Above and between the two planets.
Vec2 overhead(const Demonstration& demo) {
    return {demo.visible.size.width / 2 + (Utils::GetIsiPhone5() ? 100.0f : 0.0f), demo.h / 2 + 300};
}

/// From the start onto the orbit, and anticlockwise to an angle beyond 225.
FlightPlan& setOut(FlightPlan& plan, const Orbit& orbit, int to = 405) {
    return plan.curve(1, plan.start, orbit(225), orbit(225)).swing(orbit, 225, to);
}

/// Off an orbit that has reached 45 degrees.
FlightPlan& flyAt(FlightPlan& plan, const Orbit& orbit, Vec2 target, Vec2 miss = {}) {
    return plan.curve(1.5f, orbit(75), mid(orbit.centre, target), target + miss);
}

FlightPlan& fail(Demonstration& demo, FlightPlan& plan) {
    return plan.then([&demo] { demo.trail.DisablePicturesAdding(); }).blinkOut();
}

/// Off an orbit at that angle, and up through the gate.
FlightPlan& flyOut(const Demonstration& demo, FlightPlan& plan, const Orbit& orbit, float angle, float seconds) {
    const Vec2 gate{demo.w / 2, demo.h};
    return plan.curve(seconds, orbit(angle), mid(gate, orbit.centre), gate + Vec2{0, 300});
}

FlightPlan& succeed(Demonstration& demo, FlightPlan& plan) {
    return plan.vanish().then([&demo] { demo.trail.DisablePictureAddingFinally(); });
}

/// A first try that ends on an exploding planet, and a second as far as leaving the left-hand orbit.
void crashAndTryLeft(Demonstration& demo, FlightPlan& plan, Vec2 planet) {
    const auto [left, right] = Pair(demo);
    flyAt(setOut(plan, right), right, planet);
    fail(demo, plan).goBack().appear().swing(left, 330, 150);
}

/// Off the right-hand orbit against the bouncy asteroid, and back onto the left-hand one at 60 degrees.
FlightPlan& rebound(const Demonstration& demo, FlightPlan& plan, Vec2 barrier, Node::Callback onImpact) {
    const auto [left, right] = Pair(demo);
    const Vec2 halfway = mid(left.centre, barrier);
    return flyAt(plan, right, barrier, {0, -80})
        .then(std::move(onImpact))
        .curve(1.5f, mid(halfway, barrier), mid(left.centre, halfway), left(60));
}

/// Two snowballs end the first try. The second meets only one, after the heat ball if there is one.
void snowAndHeat(Demonstration& demo, FlightPlan& plan, heatball* heat) {
    const auto [left, right] = Pair(demo);
    DemoHero* hero = &demo.demoHero;
    auto* first = &demo.add<snowBall>(nullptr, mid(right.centre, {demo.w, right.centre.y}));
    auto* second = &demo.add<snowBall>(nullptr, overhead(demo));
    first->setZ(depth::props);
    second->setZ(depth::props);
    const Vec2 snow = second->position();

    const auto resetBothSnows = [=] {
        first->relight();
        second->relight();
    };
    const auto startOver = [&](FlightPlan& ended) {
        ended.then([=] { hero->unfreezZib(); }).goBack().then(resetBothSnows).appear();
    };

    setOut(plan, right, 315).then([=] {
        hero->semiFreezZib();
        first->putOut();
    });
    flyAt(plan.swing(right, 315, 405), right, snow).then([=] {
        hero->fullFreezZib();
        second->putOut();
    });
    startOver(fail(demo, plan));

    plan.swing(left, 330, 240);
    if (heat)
        plan.then([=] {
            hero->setZibOnFlame();
            heat->putOut();
        });
    const Vec2 halfway = mid(left.centre, snow);
    plan.swing(left, 240, 150)
        .curve(1.5f, left(120), mid(left.centre, halfway), mid(snow, halfway))
        .then([=] {
            heat ? hero->removeZibFlame() : hero->semiFreezZib();
            second->putOut();
        })
        .curve(1.5f, snow, {demo.w / 2 + 100, demo.h}, {demo.w / 2 + 100, demo.h + 300});
    succeed(demo, plan);
    if (heat)
        plan.then([=] { heat->relight(); });
    startOver(plan);
}

} // namespace

void explodingPlanet(Demonstration& demo, FlightPlan& plan) {
    const Node& planet = demo.addProp("exploding_planet.png", {demo.visible.right() - 300, demo.h - 300});
    crashAndTryLeft(demo, plan, planet.position());
    flyOut(demo, plan, Pair(demo).left, 120, 3);
    succeed(demo, plan).goBack().appear();
}

void bouncyAsteroid(Demonstration& demo, FlightPlan& plan) {
    const auto [left, right] = Pair(demo);
    const Vec2 home = overhead(demo);
    Node& barrier = demo.addProp("barrier.png", home);
    const Action knockedAway = act::moveTo(1, {demo.w / 2, demo.h + 300});

    setOut(plan, right);
    rebound(demo, plan, home, [&barrier, knockedAway] { barrier.run(knockedAway); }).swing(left, 60, -210);
    flyOut(demo, plan, left, 120, 3);
    succeed(demo, plan).then([&barrier, home] { barrier.setPosition(home); }).goBack().appear();
}

void flasks(Demonstration& demo, FlightPlan& plan) {
    const auto [left, right] = Pair(demo);
    const Vec2 home = overhead(demo);
    Node& barrier = demo.addProp("barrier.png", home);
    demo.addProp("help_shrink.png", mid(right.centre, home));
    // Between the asteroid and the screen's left edge, so that a narrow screen does not cut it off.
    demo.addProp("help_expand.png", mid(left.centre, {demo.visible.left() - 100, left.centre.y}));

    // Shrunk, the hero is too light to move the asteroid; grown again, it shoves it aside.
    const Vec2 beside = home - Vec2{100, 0};
    const Vec2 above{demo.w / 2 - 200, demo.h + 300};
    setOut(plan, right).then([&demo] { demo.demoHero.ShrinkZib(); });
    rebound(demo, plan, home, [] {})
        .swing(left, 60, -120)
        .then([&demo] { demo.demoHero.ExpandZib(); })
        .swing(left, 240, 150)
        .curve(1.5f, left(120), mid(left.centre, beside), beside)
        .then([&barrier] {
            barrier.run(act::moveBy(1, {800, 0}));
        })
        .curve(1.5f, above, above + Vec2{0, 100}, above + Vec2{0, 200});
    succeed(demo, plan).then([&barrier, home] { barrier.setPosition(home); }).goBack().appear();
}

void snowballs(Demonstration& demo, FlightPlan& plan) {
    snowAndHeat(demo, plan, nullptr);
}

void heatBall(Demonstration& demo, FlightPlan& plan) {
    auto& heat = demo.add<heatball>(nullptr, Vec2{demo.planet1().x() / 2, demo.planet1().y()});
    heat.setZ(depth::props);
    snowAndHeat(demo, plan, &heat);
}

void bouncyWall(Demonstration& demo, FlightPlan& plan) {
    const Vec2 wall{demo.visible.right(), demo.visible.size.height / 2 + 200};
    demo.addProp("wall1.png", wall);
    Node& planet = demo.addProp("exploding_planet.png", {demo.visible.size.width / 2, demo.h - 400});
    if (Utils::GetIsiPhone5())
        planet.setPosition(planet.position() + Vec2{planet.width() / 2, -100});

    const Orbit left = Pair(demo).left;
    const Vec2 gate{demo.w / 2, demo.h};
    crashAndTryLeft(demo, plan, planet.position());
    plan.curve(1.5f, left(120), mid(wall, left.centre), wall - Vec2{100, 0})
        .curve(1.5f, mid(wall, gate), gate + Vec2{-100, 0}, gate + Vec2{-100, 300});
    succeed(demo, plan).goBack().appear();
}

void drone(Demonstration& demo, FlightPlan& plan) {
    Node& drone = demo.planet1();
    const Orbit orbit{drone.position()};
    const Vec2 edge{demo.visible.right(), drone.y()};
    const auto droneAttack = [&demo, &drone] {
        drone.run(act::moveTo(1, {-300, drone.y()}));
        demo.trail.DisablePicturesAdding();
    };

    setOut(plan, orbit, 675)
        .then(droneAttack)
        .curve(1, mid(edge, orbit(315)), edge, edge + Vec2{500, 0})
        .vanish()
        .goBack()
        .then([&drone, orbit] { drone.setPosition(orbit.centre); })
        .appear();
    flyOut(demo, setOut(plan, orbit), orbit, 75, 1.5f);
    succeed(demo, plan).goBack().appear();
}

void fleet(Demonstration& demo, FlightPlan& plan) {
    constexpr int fleetTag = 32112;
    const Orbit orbit{demo.planet1().position()};
    plan.then([&demo] {
        demo.add<AlienFleet>(AlienFleet::Pace::Fast, AlienFleet::Fires::Right, Vec2{demo.visible.left() + 50, 700})
            .setTag(fleetTag)
            .setZ(depth::props);
    });
    flyOut(demo, setOut(plan, orbit, 765), orbit, 75, 1.5f);
    succeed(demo, plan).then([&demo] { demo.childWithTag(fleetTag)->remove(); }).goBack().appear();
}

} // namespace game::scripts
