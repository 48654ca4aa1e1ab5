#pragma once

#include "tutorial/DemoHero.h"
#include "tutorial/Depth.h"
#include "tutorial/DotTrail.h"
#include "tutorial/Lesson.h"

namespace game {

class Asteroid;

/// Plays a lesson over and over: the hand taps, the hero flies, and dots mark its way. All of it is pictures on fixed
/// paths. It has no bodies and draws no random numbers, so the level below plays the same however long it is watched.
class Demonstration : public Node {
public:
    explicit Demonstration(const Lesson& lesson);

    // What a script lays its props and its flight out by.
    const float w;
    const float h;
    const Rect visible;
    DemoHero& demoHero;
    DotTrail& trail;

    Node& planet1() const { return *planets_.at(HandTap::Planet1); }
    Node& planet2() const { return *planets_.at(HandTap::Planet2); }
    Node& addProp(std::string_view picture, Vec2 at) { return add<Sprite>(picture).setPosition(at).setZ(depth::props); }

    /// When the hand sets out.
    static constexpr float firstClickSeconds = 2.1f;
    /// When the hero does.
    float takeOffSeconds() const { return takeOffSeconds_; }

private:
    Node& addPlanet(const PlanetDef& def, Space space);
    void addHint(const HintDef& def);
    void startTrail(Trail kind);
    /// As in play: a tap switches an asteroid's gravity on, in place of any other's, or off again.
    void toggleGravity(Node& planet);

    std::vector<Node*> planets_;
    Asteroid* pulling_ = nullptr;
    float takeOffSeconds_;
};

} // namespace game
