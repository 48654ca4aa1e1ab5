// Dresses the hero in the chosen pilot and ship and gives it its round, ever-spinning body, which is what rolls it
// round whatever it touches; and shows what befalls it: thrust, stars, ice and heat.

#include "objects/Quorvane.h"

#include "app/Player.h"
#include "app/Utils.h"
#include "objects/Tags.h"

namespace game {
namespace {

struct PilotSkin {
    const char* sheet;
    int frames;
};

// Indexed by the chosen pilot's number less one. The sheets' own numbers do not follow that order:
// pilot 2 gets zib3_anim.plist with its 10 frames.
constexpr std::array<PilotSkin, skinCount> pilotSkins{{
    {"zib1_anim.plist", 14},
    {"zib3_anim.plist", 10},
    {"zib2_anim.plist", 9},
    {"zib6_anim.plist", 8},
    {"zib4_anim.plist", 9},
    {"zib5_anim.plist", 8},
}};

// What sets a ship apart from the plain one; an empty entry in the table keeps every default. The
// raises are in points of the ship's unscaled picture.
struct ShipSkin {
    float pilotScale = 1;
    float pilotRaise = 0;
    float thrustRaise = 0;
    bool sideJets = false;
};

constexpr std::array<ShipSkin, skinCount> shipSkins{{
    {},
    {.pilotScale = 0.8f},
    {.pilotRaise = 10, .sideJets = true},
    {},
    {.pilotScale = 0.6f, .thrustRaise = 30},
    {},
}};

std::string shipPicture(int ship, const char* suffix) {
    return "spaceship" + std::to_string(ship) + suffix;
}

} // namespace

float Quorvane::flameScale() {
    return Utils::isSmallScreen() ? 0.25f : 0.5f;
}

Quorvane::Quorvane(b2World& world, Vec2 at) : Actor(shipPicture(selectedShip(), ".png")) {
    setPosition(at).setScale(normalScale).setTag(tags::hero).setFadesChildren(true);

    iceParticles_ = &addIdleEffect("iceonzib.plist", 0);
    flameParticles_ = &addIdleEffect("zibflame.plist", 0);
    flameParticles_->setScale(flameScale());
    semiFrozenOverlay_ = &addHiddenOverlay("semi_frozen.png");
    fullFrozenOverlay_ = &addHiddenOverlay("full_frozen.png");
    addPilot(selectedShip());
    addThrust(selectedShip());
    fiveCoinBurst_ = &addIdleEffect("fivestarscaught.plist", -1);
    tenCoinBurst_ = &addIdleEffect("tenstarscaught.plist", -1);

    // The fixture does not learn of the picture's scale, so the radius takes it in: a picture 200
    // wide gives 200 * 0.8 / 2 = 80 points.
    addCircle(embody(world, b2_dynamicBody), width() * normalScale / 2, material);
}

void Quorvane::addPilot(int ship) {
    // Pilots and ships count from 1, so a choice of 0 would read before the table's start.
    const PilotSkin& crew = pilotSkins[selectedPilot() - 1];
    const ShipSkin& skin = shipSkins[ship - 1];
    const Animation animation = assets().animation(crew.sheet, "zibpy%d.png", crew.frames, 0.13f);
    pilot_ = &add<Sprite>(assets().frame("zibpy1.png"));
    pilot_->setPosition(size().centre() + Vec2{0, skin.pilotRaise})
        .setScale(skin.pilotScale)
        .run(act::forever(act::animate(animation)));
    add<Sprite>(shipPicture(ship, "_2.png")).setPosition(size().centre());
}

void Quorvane::addThrust(int ship) {
    // Offsets count from the middle of the picture's lower edge. The third ship thus gets three
    // jets: one there, and one 55 points to either side and 22 higher.
    const auto addJet = [this](Vec2 offset, int z) {
        thrustParticles_.push_back(&add<ParticleSystem>("rocketthrust.plist"));
        thrustParticles_.back()->setPosition(Vec2{width() / 2, 0} + offset).setZ(z);
    };
    const ShipSkin& skin = shipSkins[ship - 1];
    addJet({0, skin.thrustRaise}, -1);
    if (skin.sideJets) {
        addJet({55, 22}, 0);
        addJet({-55, 22}, 0);
    }
}

ParticleSystem& Quorvane::addIdleEffect(std::string_view definition, int z) {
    ParticleSystem& effect = add<ParticleSystem>(definition, ParticleSpace::Relative).stop();
    effect.setPosition(size().centre()).setZ(z);
    return effect;
}

Sprite& Quorvane::addHiddenOverlay(std::string_view file) {
    Sprite& overlay = add<Sprite>(file);
    overlay.setPosition(size().centre()).setZ(1).setVisible(false);
    return overlay;
}

void Quorvane::sync() {
    setPosition(toPoints(body->GetPosition()));
    // The body keeps its spin from tick to tick, so from rest a `spin` of 2 gives 2, 4, 6. With
    // `spinFlips` the same 2 gives -2, 0, -2, 0, as long as nothing else turns the body.
    const float raised = body->GetAngularVelocity() + spin;
    body->SetAngularVelocity(spinFlips ? -raised : raised);
}

void Quorvane::ShineStars(int value) {
    (value == 10 ? tenCoinBurst_ : fiveCoinBurst_)->restart();
}

void Quorvane::stopThrust() {
    for (ParticleSystem* jet : thrustParticles_)
        jet->stop();
}

void Quorvane::addIceParticles() {
    // The flag makes repeated calls do nothing; otherwise each would set the overlay back to 0 and
    // begin its fade anew. removeIce() clears it.
    if (std::exchange(iceAdded_, true))
        return;
    iceParticles_->restart();
    semiFrozenOverlay_->setVisible(true).setOpacity(0).run(act::fadeIn(1));
}

void Quorvane::removeIce() {
    iceAdded_ = false;
    iceParticles_->stop();
    semiFrozenOverlay_->setVisible(false);
}

void Quorvane::FreezZib() {
    fullFrozenOverlay_->setVisible(true);
}

void Quorvane::addHeatParticles() {
    // As with the ice, only the first call after a removal starts the flames, so that repeated
    // calls do not restart them.
    if (!std::exchange(heatAdded_, true))
        flameParticles_->restart();
}

void Quorvane::removeHeat() {
    heatAdded_ = false;
    flameParticles_->stop();
}

} // namespace game
