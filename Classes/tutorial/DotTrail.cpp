// Lays the dots that mark a demonstration's way, followed behind the hero or plotted ahead of it, red for a try that
// fails and white for one that succeeds.

#include "tutorial/DotTrail.h"

namespace game {
namespace {

constexpr const char* followTimer = "startAddingSpritesAtZibLocation";
constexpr float followSeconds = 16.8f;
constexpr float followSpacing = 60;
constexpr float secondsBetweenTries = 2;

constexpr float plotBeat = 0.2f;
constexpr float approachStep = 40;
constexpr Vec2 climbStep{5, 50};
constexpr int dotsARound = 20;
constexpr float junctionAngle = -15; ///< Where both lines meet the first orbit.

} // namespace

void DotTrail::plot(Vec2 start, const Orbit& first, const Orbit& second) {
    std::vector<Action> beats;
    const auto pause = [&](float count) { beats.push_back(act::delay(count * plotBeat)); };
    const auto dot = [&](Vec2 at) {
        beats.push_back(act::call([this, at] { addDot(Ink::White, at); }));
        pause(1);
    };
    const auto circle = [&](const Orbit& orbit, float from, int dots) {
        for (int i = 1; i <= dots; ++i)
            dot(orbit(from + 360.0f * static_cast<float>(i) / dotsARound));
    };

    const Vec2 junction = first(junctionAngle);
    const Vec2 leftward = (junction - start) * (approachStep / (start.x - junction.x));
    for (Vec2 at = start; at.x > junction.x; at += leftward)
        dot(at);
    pause(2);
    circle(first, junctionAngle, dotsARound - 1);
    // The climb's first two dots would crowd the circle.
    pause(2);
    for (Vec2 at = junction + climbStep * 3; at.y + climbStep.y < second(270).y; at += climbStep)
        dot(at);
    pause(1);
    circle(second, 270, dotsARound);
    run(act::sequence(std::move(beats)));
}

void DotTrail::follow(const Node& hero, Ink ink) {
    ink_ = ink;
    lastDot_ = hero.position();
    every(followTimer, {.repeats = ticksIn(followSeconds)}, [this, &hero] {
        if (ink_ != Ink::None && distance(lastDot_, hero.position()) > followSpacing)
            addDot(ink_, hero.position());
    });
}

void DotTrail::DisablePicturesAdding() {
    ink_ = Ink::None;
    after(secondsBetweenTries, [this] { ink_ = Ink::White; });
}

void DotTrail::DisablePictureAddingFinally() {
    cancel(followTimer);
}

void DotTrail::addDot(Ink ink, Vec2 at) {
    lastDot_ = at;
    add<Sprite>(ink == Ink::Red ? "dot_red.png" : "dot.png").setPosition(at);
}

} // namespace game
