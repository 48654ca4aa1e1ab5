// Stages a lesson and plays it over and over on fixed paths, its hand, hero, planets and dots, with no bodies and no
// random numbers, so that the level below plays the same however long the player watches.

#include "tutorial/Demonstration.h"

#include "app/Player.h"
#include "engine/scene/Label.h"
#include "objects/Asteroid.h"
#include "tutorial/GuideHand.h"

namespace game {
namespace {

constexpr Color hintOutline{11, 13, 42};

/// How far the box must move to lie within the area, on each axis; nothing where it already does.
Vec2 inside(const Rect& box, const Rect& area) {
    const auto shift = [](float low, float high, float from, float to) {
        return low < from ? from - low : high > to ? to - high : 0.0f;
    };
    return {shift(box.left(), box.right(), area.left(), area.right()),
            shift(box.bottom(), box.top(), area.bottom(), area.top())};
}

} // namespace

Demonstration::Demonstration(const Lesson& lesson)
    : w(view().windowSize().width), h(view().windowSize().height), visible(view().visibleArea()),
      demoHero(add<DemoHero>()), trail(add<DotTrail>()),
      takeOffSeconds_(firstClickSeconds + (lesson.trail == Trail::Plotted ? 2.1f : 1.0f)) {
    demoHero.setPosition(lesson.heroStart).setZ(depth::hero);
    trail.setZ(depth::dots);
    for (const PlanetDef& planet : lesson.planets)
        planets_.push_back(&addPlanet(planet, lesson.space).setZ(depth::planets));
    for (const HintDef& hint : lesson.hints)
        addHint(hint);

    auto& hand = add<GuideHand>();
    hand.setPosition(lesson.handStart).setZ(depth::hand);
    const Action taps = hand.round(lesson, [this](HandTap::Target target) { toggleGravity(*planets_.at(target)); });
    after(firstClickSeconds, [&hand, taps] { hand.run(act::forever(taps)); });

    FlightPlan plan(lesson.heroStart);
    lesson.script(*this, plan);
    after(takeOffSeconds_, [this, flight = plan.round(), kind = lesson.trail] {
        demoHero.run(act::forever(flight));
        startTrail(kind);
    });
}

Node& Demonstration::addPlanet(const PlanetDef& def, Space space) {
    if (def.kind == PlanetDef::Kind::Drone)
        return addProp("drone.png", def.at).setScale(0.8f);
    const Asteroid::Theme theme =
        def.kind == PlanetDef::Kind::Crystal ? Asteroid::Theme::Crystal : Asteroid::themeOf(space);
    return add<Asteroid>(1, 0, theme, nullptr, def.at);
}

void Demonstration::addHint(const HintDef& def) {
    const auto lettering = [&](Vec2 offset) -> Node& {
        return add<Label>(def.text, TextStyle{.font = displayFont, .size = def.fontSize})
            .setPosition(def.at + offset)
            .setScale(def.scale)
            .setZ(depth::hints);
    };
    // The hero, the hand and the dots pass behind the words, which an outline keeps legible without hiding them: it
    // must be dark all round each letter, and wide enough that a white glove or dome beneath does not meet the white
    // letters.
    std::vector<Node*> outline;
    for (const Vec2 offset : {Vec2{-4, 0}, {4, 0}, {0, 4}, {0, -5}, {-3, 3}, {3, 3}, {-3, -4}, {3, -4}})
        outline.push_back(&lettering(offset).setColor(hintOutline));
    Node& text = lettering({});
    // A column laid out for a wide screen may reach past a narrow one's edge: it moves in, whole, with its icon.
    const Vec2 shift = inside(text.boundingBox(), visible);
    for (Node* node : outline)
        node->setPosition(node->position() + shift);
    text.setPosition(def.at + shift);

    if (def.icon)
        add<Sprite>(def.icon)
            .setPosition(text.position() + Vec2{0, text.height() * def.iconRise})
            .setZ(depth::hints)
            .run(act::loop({act::fadeIn(1), act::fadeOut(1)}));
}

void Demonstration::startTrail(Trail kind) {
    switch (kind) {
    case Trail::Plotted: return trail.plot(demoHero.position(), {planet1().position()}, {planet2().position()});
    case Trail::Red: return trail.follow(demoHero, DotTrail::Ink::Red);
    case Trail::White: return trail.follow(demoHero, DotTrail::Ink::White);
    case Trail::Unmarked: return trail.follow(demoHero, DotTrail::Ink::None);
    }
}

void Demonstration::toggleGravity(Node& planet) {
    if (pulling_)
        pulling_->AsteroidNotTapped();
    pulling_ = pulling_ == &planet ? nullptr : dynamic_cast<Asteroid*>(&planet);
    if (pulling_)
        pulling_->AsteroidTapped();
}

} // namespace game
