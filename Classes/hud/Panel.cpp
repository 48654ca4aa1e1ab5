// Builds the paused, cleared and game-over panels: title, rows of score and coins, stars and confetti, and the buttons
// along the bottom, showing only what the overlay tells it to.

#include "hud/Panel.h"

#include "hud/CountingLabel.h"
#include "hud/StarRating.h"

namespace game {
namespace {

constexpr Color scoreColor{254, 237, 69};
constexpr Color balanceColor{186, 208, 221};
constexpr float scoreGap = 210; // from the upper row's centre to its number
constexpr float buttonGap = 40;
// The titles, rows and confetti take no z of their own: they are drawn in the order added, the confetti over the
// words. The buttons and then the stars stand above all of them.
constexpr int buttonsZ = 2000;
constexpr int starsZ = 3000;

} // namespace

Panel::Panel(const char* frame, const PanelSkin& skin, const ButtonLook& onwardLook, const Actions& actions)
    : Sprite(frame), titleY_(3 * assets().picture(skin.clearedTitle).size.height), buttons_(add<Menu>()),
      menuItem_(&buttons_.addItem({skin.menuButton}, actions.menu)),
      onwardItem_(&buttons_.addItem(onwardLook, actions.onward)),
      replayItem_(&buttons_.addItem({skin.replayButton}, actions.replay)) {
    setPosition(view().windowSize().centre());
    buttons_.setPosition({width() / 2, 10}).setZ(buttonsZ);
    buttons_.alignInRow(buttonGap);
}

std::unique_ptr<Panel> Panel::paused(const PanelSkin& skin, const Actions& actions, Tally tally) {
    auto panel = std::make_unique<Panel>(skin.plainFrame, skin, ButtonLook{skin.resumeButton}, actions);
    panel->addTitle(skin.pausedTitle, 100).setScale(1.4f);
    panel->addTally({.left = 50, .lift = 80, .balanceGap = 230});
    panel->scoreLabel_->show(tally.score);
    panel->totalLabel_->show(tally.balance);
    return panel;
}

std::unique_ptr<Panel> Panel::cleared(const PanelSkin& skin, const Actions& actions, Tally tally, int bestScore,
                                      bool leadsOn) {
    // After the last level it has nowhere to lead: its own picture, dimmed.
    const ButtonLook nextLook{.normal = skin.nextButton, .disabledOpacity = 90};
    auto panel = std::make_unique<Panel>(skin.clearedFrame, skin, nextLook, actions);
    panel->onwardItem_->setEnabled(leadsOn);
    panel->addTitle(skin.clearedTitle);
    panel->addTally({.left = 60, .lift = 30, .balanceGap = scoreGap});
    panel->add<ParticleSystem>("level_anim.plist").setPosition(panel->position() - Vec2{0, 380}).setScale(4);
    panel->bounceIn();

    const auto countUp = [&self = *panel, tally] {
        self.scoreLabel_->countScore(tally.score);
        self.totalLabel_->countBalance(tally.balance);
    };
    panel->add<StarRating>(panel->size(), bestScore, countUp).setZ(starsZ);
    return panel;
}

std::unique_ptr<Panel> Panel::gameOver(const PanelSkin& skin, const Actions& actions, SkipOffer skip) {
    const ButtonLook skipLook{.normal = skin.skipButton(skip.price), .disabled = "skip_disabled.png"};
    auto panel = std::make_unique<Panel>(skin.plainFrame, skin, skipLook, actions);
    panel->addTitle(skin.gameOverTitle).setScale(1.3f);
    panel->onwardItem_->setEnabled(skip.available);
    panel->onwardItem_->setScale(0.7f);
    panel->buttons_.alignInRow(buttonGap);
    return panel;
}

Node& Panel::addTitle(const char* picture, float lift) {
    return add<Sprite>(picture).setPosition({width() / 2, titleY_ + lift});
}

void Panel::addTally(const TallyLayout& layout) {
    Sprite& scoreIcon = add<Sprite>("starslbl.png");
    const Vec2 upper{width() / 2 - layout.left, 3 * scoreIcon.height() + layout.lift};
    const Vec2 lower = upper - Vec2{0, scoreIcon.height()};
    scoreIcon.setPosition(upper);
    add<Sprite>("totalstarslbl.png").setPosition(lower);

    scoreLabel_ = &add<CountingLabel>(scoreColor);
    scoreLabel_->setPosition(upper + Vec2{scoreGap, 0});
    totalLabel_ = &add<CountingLabel>(balanceColor);
    totalLabel_->setPosition(lower + Vec2{layout.balanceGap, 0});
}

void Panel::bounceIn() {
    setScale(0).run(act::sequence({
        act::eased(act::scaleTo(0.4f, 1), ease::exponentialOut()),
        act::delay(0.11f),
        act::scaleTo(0.2f, 0.6f),
        act::delay(0.01f),
        act::scaleTo(0.1f, 1),
    }));
}

} // namespace game
