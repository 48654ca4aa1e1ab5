// Keeps the hero in view as it climbs: the direct follow, the eased one that looks ahead, the fixed zones of some
// levels, and the stops at the entrance and the exit.

#include "play/Camera.h"

#include "play/Level.h"

namespace game {
namespace {

using Follow = CameraRules::Follow;

constexpr const char* easeTimer = "AllowMoving";
constexpr float nearAsteroidGap = 220;
// Room left above the hero, up to the top of the view, that lets the eased camera rest during a
// swing.
constexpr float headroom = 500;
constexpr float deadBand = 60;
constexpr float easeSeconds = 1;
constexpr float zoneChangeSeconds = 1.5f;
/// How far above the exit the top of the view may go.
constexpr float overshoot = 30;
/// Points that an eased move aims ahead, for each metre a second that the hero climbs.
constexpr float lookAhead = 60 * 0.52f;

struct Zone {
    float low;
    float high;
    float stageY;
};

// The ranges leave gaps, so a hero at 300 starts no zone move.
constexpr std::array<Zone, 4> zones{{{0, 100, 0}, {475, 1100, -475}, {1500, 2100, -900}, {2400, 3000, -1699}}};

// DirectThenEased passes this test and the next, so both cameras act in a tick, and `held` is what
// stops the direct centring.
bool isDirect(Follow follow) {
    return follow == Follow::Direct || follow == Follow::DirectThenEased;
}
bool isEased(Follow follow) {
    return follow == Follow::Eased || follow == Follow::DirectThenEased;
}

} // namespace

void Camera::lead() {
    const CameraRules& rules = level_.rules.camera;
    if (!isDirect(rules.follow))
        return;
    clamp();
    if (level_.ending.state() == RunState::Intro)
        return;
    if (!held) {
        if (level_.powerUps.isDragging())
            trailDraggedHero();
        else
            centreHero();
    }
    if (rules.zones && !level_.ending.isOver())
        enterZone();
}

// Puts the hero at mid-screen: with h 1000 and the hero at 1500, the stage goes to -1000. Once the
// view reaches the exit, the stage stays put until the hero is more than half a screen below the
// exit.
void Camera::centreHero() {
    const float heroY = level_.hero.y();
    const float middle = level_.h / 2;
    if (heroY <= middle)
        level_.stage.setY(0);
    else if (!viewReachesExit() || heroY < level_.exitY() - middle)
        level_.stage.setY(middle - heroY);
}

void Camera::trailDraggedHero() {
    const float heroY = level_.hero.y();
    const float middle = level_.h / 2;
    if (toPoints(level_.hero.body->GetPosition()).y <= middle + 100) {
        level_.stage.setY(0);
    } else if (!viewReachesExit() || (heroY < lastDraggedY_ && heroY < level_.exitY() - middle)) {
        // At the exit, only a hero lower than the height kept here moves the view, so the view can
        // come down but not rise.
        lastDraggedY_ = heroY;
        level_.stage.setY(std::lerp(level_.stage.y(), middle - heroY, level_.rules.camera.dragSmoothing));
    }
}

void Camera::enterZone() {
    const float heroY = level_.hero.y();
    // Only the neighbours of the present zone are tried, so the move starts once on entry, not on
    // each tick, and no zone is skipped. From -1, the start, only zone 0 can follow.
    for (const int next : {zone_ - 1, zone_ + 1}) {
        if (next < 0 || next >= std::ssize(zones) || heroY <= zones[next].low || heroY >= zones[next].high)
            continue;
        zone_ = next;
        level_.stage.run(act::moveTo(zoneChangeSeconds, {0, zones[next].stageY}));
        return;
    }
}

void Camera::follow() {
    const CameraRules& rules = level_.rules.camera;
    if (!isEased(rules.follow) || (rules.stopsWhenOver && level_.ending.isOver()))
        return;

    Node& stage = level_.stage;
    const b2Body& hero = *level_.hero.body;
    const float heroY = toPoints(hero.GetPosition()).y;
    const bool inRange = heroY > level_.h / 2 && heroY < level_.exitY();
    if (!inRange || level_.powerUps.isDragging() || restsForSwing(heroY) || stage.y() < topStop() ||
        stage.isPending(easeTimer))
        return;

    const float target = level_.h / 2 - heroY;
    if (std::abs(stage.y() - target) <= deadBand) {
        stage.setY(target);
        return;
    }
    // Climbing at 5 metres a second puts the aim 5 * 31.2 = 156 points further on, and falling
    // pulls it back. settle() cuts off what goes past the stops.
    const Vec2 ahead{0, target - hero.GetLinearVelocity().y * lookAhead};
    stage.run(act::eased(act::moveTo(easeSeconds, ahead), ease::in(2)));
    // No second move starts while this one runs, but for its last hundredth of a second.
    stage.startCooldown(easeTimer, easeSeconds - 0.01f);
}

void Camera::settle() {
    if (isEased(level_.rules.camera.follow))
        clamp();
}

bool Camera::restsForSwing(float heroY) const {
    const bool near = level_.rules.camera.near == CameraRules::Near::Always ||
                      level_.gravity.hasAsteroidBeside(heroY, nearAsteroidGap);
    return level_.gravity.isOn() && near && level_.h - level_.stage.y() - heroY >= headroom;
}

bool Camera::viewReachesExit() const {
    return level_.h - level_.stage.y() >= level_.exitY();
}

float Camera::topStop() const {
    return level_.h - level_.exitY() - overshoot;
}

void Camera::clamp() {
    // The entrance wins if the stops cross: where the exit is less than a screen up, topStop() can
    // be above 0, and the stage stays at 0.
    level_.stage.setY(std::min(std::max(level_.stage.y(), topStop()), 0.0f));
}

} // namespace game
