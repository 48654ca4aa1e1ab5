// Builds a level's entrance and exit in its space's look: the floor the hero starts on, and the exit's posts and goal,
// which draws in a hero that comes near.

#include "objects/Gate.h"

#include "app/Keys.h"
#include "objects/Quorvane.h"
#include "objects/Tags.h"

namespace game {
namespace {

// One row of measurements and pictures for each space, so the builders below need no case for each
// look beyond Solar's extra rocks and footing.
struct GateLook {
    const char* entrance;
    const char* entranceLight;
    const char* exit;
    const char* exitLight;
    float entrancePadding; ///< Empty points to the right of the entrance's picture.
    float exitLightDrop;
    int exitLightZ;
    float goalHeights; ///< How far the goal stands above the gate, in heights of its picture.
    float postDivisor; ///< The posts stand the gate's width divided by this from its centre.
    float postRestitution;
};

// The rows must stand in the order of Space's enumerators, because lookOf uses the enumerator's
// value as the index, with no range check.
constexpr std::array<GateLook, 3> gateLooks{{
    {"entrance.png", "entrance_light.png", "exit.png", "exit_light.png", 0, 130, 0, 3, 2.5f, 0.5f},
    {"entrance_red.png", "entrance_light_red.png", "exit_red.png", "exit_light_red.png", 50, 130, 0, 4, 3.2f, 0.3f},
    {"entrance_blue.png", "entrance_light_blue.png", "solar_exit_top_slice1.png", "exit_light_blue.png", 0, 175, -1005,
     4, 3.2f, 0.3f},
}};

const GateLook& lookOf(Space space) {
    return gateLooks[static_cast<int>(space)];
}

constexpr float gateDensity = 1000;
constexpr float pullDistance = 500;
/// How far behind the exit a hero is drawn once it is being pulled in.
constexpr int pulledHeroDepth = 1000;
constexpr float stretchedScale = 1.2f;
constexpr float stretchStep = 0.05f;

float raisedTowards(float value, float limit, float step) {
    return value < limit ? std::min(value + step, limit) : value;
}

float loweredTowards(float value, float limit, float step) {
    return value > limit ? std::max(value - step, limit) : value;
}

} // namespace

Gate::Gate(Space space, Kind kind, b2World* world, float y) {
    setPosition({view().visibleArea().centre().x, y}).setZ(usualZ);
    // Set for the exit's sake, whose body is the goal and stands well above its picture.
    coupling = {.place = Coupling::Place::Apart, .angle = Coupling::Angle::Apart, .spin = {}};
    if (kind == Kind::Entrance)
        buildEntrance(space, world);
    else
        buildExit(space, world);
}

void Gate::buildEntrance(Space space, b2World* world) {
    const GateLook& look = lookOf(space);
    const SpriteFrame picture = assets().picture(look.entrance);
    // The box below is as large as the widened frame, so the padding is solid floor too.
    setFrame(picture.cut({picture.size.width + look.entrancePadding, picture.size.height}));
    setTag(tags::entranceGate);
    add<Sprite>(look.entranceLight).setPosition({width() / 2, height() + 60});

    if (space == Space::Solar) {
        const Rect visible = view().visibleArea();
        const float floor = visible.bottom() - (settings().getBool(keys::tablet) ? 80.0f : 0.0f);
        add<Sprite>("bottom_left_asteroid.png").setAnchor({0, 0}).setPosition({visible.left() - 120, floor}).setZ(-1);
        add<Sprite>("bottom_right_asteroid.png").setAnchor({1, 0}).setPosition({visible.right() - 20, floor}).setZ(-1);
        add<Sprite>("entrance_footing.png").setAnchor({0, 1}).setPosition({0, 16}).setZ(-1);
    }
    if (world)
        addBox(embody(*world, b2_staticBody), size(), {.density = gateDensity});
}

// Without a world the exit is only a picture, with no body for PullZibBody to aim at.
void Gate::buildExit(Space space, b2World* world) {
    const GateLook& look = lookOf(space);
    setFrame(assets().picture(look.exit));
    setTag(tags::exitGate);
    add<ParticleSystem>("exitgateparticles.plist", ParticleSpace::Relative)
        .setPosition({width() / 2, height()})
        .setZ(-1);
    add<Sprite>(look.exitLight).setPosition({width() / 2, height() - look.exitLightDrop}).setZ(look.exitLightZ);
    if (!world)
        return;

    embody(*world, b2_staticBody);
    moveBodyTo(position() + Vec2{0, look.goalHeights * height()});
    addCircle(*body, (width() / 2 - 120) / 2, {.density = gateDensity});
    // The posts get bodies of their own, so that `body` remains the goal. With a width of 600 and
    // a divisor of 2.5, their centres lie 240 to either side and each is 120 wide, which leaves a
    // gap of 360.
    for (const float side : {-1.0f, 1.0f})
        addBox(makeBody(*world, b2_staticBody, position() + Vec2{side * width() / look.postDivisor, 0}),
               {width() / 5, height()}, {.density = gateDensity, .restitution = look.postRestitution});
}

// The distance is taken from the gate's picture, not from the goal above it. The result ignores
// allowPull_, but nearExit needs it to become true; once true, it holds until the hero is out of
// range.
bool Gate::IsZibNearExitGate(const Node& hero) {
    const bool near = distance(hero.position(), position()) < pullDistance;
    nearExit = near && (nearExit || allowPull_);
    return near;
}

// Moves the hero one step per call, so it must be called repeatedly. The gate must be an exit
// built with a world.
void Gate::PullZibBody(Actor& hero) {
    hero.setScale(loweredTowards(hero.scaleX(), Quorvane::normalScale, stretchStep),
                  raisedTowards(hero.scaleY(), stretchedScale, stretchStep));
    hero.setZ(z() - pulledHeroDepth);

    b2Vec2 toGoal = body->GetWorldCenter() - hero.body->GetWorldCenter();
    // Normalize also cuts the vector to length one, so the pull is equally strong at any distance.
    // A hero right on the goal has no direction, and the division below would be zero by zero.
    if (toGoal.Normalize() == 0)
        return;
    hero.body->ApplyForceToCenter(toGoal, true);

    const float slope = degrees(std::atan(toGoal.y / toGoal.x));
    // Turns the slope into a lean from upright: 60 gives 30, -60 gives -30, and a goal straight
    // above gives 0.
    const float heading = slope > 0 ? 90 - slope : -90 - slope;
    if (hero.rotation() < heading)
        hero.setRotation(hero.rotation() + 1);
    // Tested afresh after the step above: at 29.5 with a heading of 30, the hero goes to 30.5 and
    // straight back, so it rests within a degree instead of swinging.
    if (hero.rotation() > heading)
        hero.setRotation(hero.rotation() - 1);
}

// Eases the pull's stretch and lean away, one step per call. Only one of the nested rotation calls
// acts, depending on the sign, and both stop at 0.
void Gate::ConvertZibTONormal(Node& hero) {
    hero.setRotation(raisedTowards(loweredTowards(hero.rotation(), 0, 1), 0, 1));
    hero.setScale(raisedTowards(hero.scaleX(), Quorvane::normalScale, stretchStep),
                  loweredTowards(hero.scaleY(), Quorvane::normalScale, stretchStep));
}

GateSlice::GateSlice(Vec2 at) {
    const Size gate = assets().picture(lookOf(Space::Solar).exit).size;
    // Measured from the Solar exit's picture, so that the slice keeps its width if that picture
    // changes.
    setFrame(assets().picture("solar_exit_top_slice2.png").cut({gate.width, gate.height + 1}));
    setPosition(at);
}

} // namespace game
