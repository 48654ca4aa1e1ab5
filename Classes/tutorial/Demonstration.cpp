#include "tutorial/Demonstration.h"

#include "app/Player.h"
#include "engine/scene/Label.h"
#include "objects/Asteroid.h"
#include "tutorial/GuideHand.h"

namespace game {
namespace {

constexpr Color hintOutline{11, 13, 42};
constexpr Vec2 hintShadeMargin{150, 130};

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
    // On a narrow screen the columns of text move closer together, so they shrink with it.
    const float fit = visible.size.width / w;
    const auto lettering = [&](Vec2 offset) -> Node& {
        return add<Label>(def.text, TextStyle{.font = displayFont, .size = def.fontSize})
            .setPosition(def.at + offset)
            .setScale(def.scale * fit)
            .setZ(depth::hints);
    };
    // The hero and its dots pass behind the words; an outline and a shade keep them legible.
    for (const Vec2 offset : {Vec2{-2, 2}, {2, 2}, {-2, -3}, {2, -3}})
        lettering(offset).setColor(hintOutline);
    const Node& text = lettering({});

    const Size box = text.boundingBox().size;
    Node& shade = add<Sprite>("help_shade.png").setPosition(def.at).setZ(depth::hintShade);
    shade.setScale((box.width + hintShadeMargin.x) / shade.width(), (box.height + hintShadeMargin.y) / shade.height());

    if (def.icon)
        add<Sprite>(def.icon)
            .setPosition(def.at + Vec2{0, text.height() * def.iconRise * fit})
            .setScale(fit)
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
