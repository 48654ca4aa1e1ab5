// The crackling electric bar, whose deadly line runs along its middle and stops short of the glow at its ends.

#include "objects/Radiation.h"

namespace game {
namespace {

constexpr const char* beamSheet = "radiation_anim.plist";
// Taken off the picture's unscaled width, half at each end since the box is centred: a width of
// 700 and a `length` of 0.5 leave a line of 200 points.
constexpr float harmlessWidth = 300;

SpriteFrame firstBeamFrame() {
    assets().loadSheet(beamSheet);
    return assets().frame("radiation1.png");
}

} // namespace

Radiation::Radiation(int tag, float rotation, b2World* world, Vec2 at, float length) : Actor(firstBeamFrame()) {
    setPosition(at).setRotation(rotation).setScale(normalScale).setTag(tag);
    run(act::forever(act::animate(assets().animation(beamSheet, "radiation%d.png", 7, 0.1f))));

    coupling = {.angle = Coupling::Angle::Apart, .spin = std::nullopt};
    if (!world)
        return;
    // Box2D counts radians anticlockwise, hence the minus: 90 degrees clockwise becomes -pi/2.
    embody(*world, b2_kinematicBody).SetTransform(toMetres(at), -radians(rotation));
    addBox(*body, {(width() - harmlessWidth) * length, 0}, {.category = hazardCategory});
}

float Radiation::pictureWidth() {
    return Sprite{firstBeamFrame()}.width();
}

void Radiation::turn(float seconds, float angle) {
    // The constructor sets the two angles apart; without this the picture would turn and leave the
    // deadly line behind.
    coupling.angle = Coupling::Angle::PictureLeads;
    run(act::spin(seconds, angle));
}

void Radiation::RotateRadiationsInCircle(Vec2 centre, float radius, float seconds) {
    const auto rim = [&](float angle) { return centre + unitAt(angle) * radius; };
    std::vector<Action> quarters;
    // Each quarter ends 90 degrees past the one before, and 420 is 60 again, so later laps join up
    // without a jump.
    for (const float end : {150.0f, 240.0f, 330.0f, 420.0f})
        quarters.push_back(act::bezierTo(seconds / 4, rim(end - 60), rim(end - 30), rim(end)));
    coupling.place = Coupling::Place::PictureLeads;
    run(act::loop(std::move(quarters)));
    turn(seconds, -360);
}

} // namespace game
