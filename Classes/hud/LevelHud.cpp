// Lays out the instruments that every level shows, the energy dial and the score, above the level and below its panels,
// and makes the space's own kind of them.

#include "hud/LevelHud.h"

#include "app/Player.h"
#include "hud/DeepSpaceHud.h"
#include "hud/HoodLayer.h"
#include "hud/HudLayer.h"

namespace game {
namespace {

constexpr float iconInset = 90;       // from the screen's edges to an icon's centre
constexpr float scorePlateShift = 30; // toward the coin icon, which hides its end
constexpr int overlayZ = 9999;

} // namespace

std::unique_ptr<LevelHud> LevelHud::create(Space space, int level) {
    if (space == Space::Solar)
        return std::make_unique<HoodLayer>(level);
    return std::make_unique<DeepSpaceHud>(space, level);
}

LevelHud::LevelHud(int level, const Def& def)
    : overlay_(add<HudLayer>(level)), scoreLabel_(add<Label>("0", TextStyle{displayFont, def.scoreSize})) {
    const Rect screen = view().visibleArea();
    overlay_.setZ(overlayZ);
    scoreLabel_.setPosition({screen.right() - 200, screen.top() - iconInset});
    add<Sprite>("score_plate.png").setPosition(scoreLabel_.position() + Vec2{scorePlateShift, 0}).setZ(-1);

    const Vec2 dial{screen.right() - 100, screen.bottom() + def.dialHeight};
    add<Sprite>("healthbarborder.png").setPosition(dial).setScale(iconScale);
    gravityBar_ = &add<ProgressTimer>("healthbar.png", ProgressTimer::Kind::Radial);
    gravityBar_->setPosition(dial).setScale(iconScale);
}

Vec2 LevelHud::pauseIconPlace() {
    const Rect screen = view().visibleArea();
    return {screen.left() + iconInset, screen.top() - iconInset};
}

Vec2 LevelHud::coinIconPlace() {
    const Rect screen = view().visibleArea();
    return {screen.right() - iconInset, screen.top() - iconInset};
}

void LevelHud::SetGravity(float energy) {
    gravityBar_->setPercentage(energy);
}

void LevelHud::SetScore(int score) {
    if (score == score_)
        return;
    score_ = score;
    scoreLabel_.setText(std::to_string(score));
}

void LevelHud::ShowLevelComplete(int score) {
    overlay_.ShowLevelCleardHudLayer(score, coinBalance());
}

void LevelHud::ShowGameOver() {
    overlay_.ShowGameOver();
}

void LevelHud::pause() {
    if (!overlay_.isHUDVisible())
        overlay_.ShowPausedHudLayer(score_, coinBalance());
}

} // namespace game
