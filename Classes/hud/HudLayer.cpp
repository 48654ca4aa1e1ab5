// Dims a level under its paused, cleared or game-over panel and carries out what the panel's buttons ask: resume,
// replay, skip, the next level or the menu, and the events that the host logs.

#include "hud/HudLayer.h"

#include "app/CommonAudio.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "app/SharedObject.h"
#include "app/Utils.h"
#include "hud/LevelOrder.h"

#include <array>

namespace game {
namespace {

constexpr float overlayScale = 0.7f;
constexpr float leaveDelay = 0.5f;

void report(const char* event, Space space, int level) {
    // The names are picked by the numeric value of Space, so their order has to follow the enum's.
    // Level 41 starting is logged as TurbulentSpace-41.
    constexpr std::array words{"TheVoid-", "TurbulentSpace-", "SolarSystem-"};
    SharedObject::getInstance().LogEvent(event, "CurrentLevel", words[static_cast<int>(space)] + std::to_string(level));
}

/// Level starts are filed by number alone, so all levels above 70 count as the Solar System's.
Space reportedSpace(int level) {
    if (level <= 40)
        return Space::Void;
    return level <= 70 ? Space::Turbulent : Space::Solar;
}

const PanelSkin& skin() {
    return PanelSkin::of(spaceTheme());
}

} // namespace

HudLayer::HudLayer(int level) {
    setScale(overlayScale).setVisible(false);
    add<Sprite>("bgtransparent.png").setPosition(size().centre()).setScale(2);
    SetCurrentScene(level);
}

void HudLayer::SetCurrentScene(int level) {
    currentLevel_ = level;
    // A number that names no level stores nothing, yet its start is still reported.
    if (const auto id = LevelId::fromGlobal(level))
        settings().setBool(id->reachedKey(), true);
    report("LevelStarted", reportedSpace(level), level);
}

void HudLayer::ShowPausedHudLayer(int score, int total) {
    if (isHUDVisible())
        return;
    show(Showing::Paused, Panel::paused(skin(), actionsWith(&HudLayer::ResumeCallback), {score, total}));
    director().pause();
}

void HudLayer::ShowLevelCleardHudLayer(int score, int total) {
    playSound("hudlayerlevelcleared.ogg");
    if (musicOn())
        audio().setMusicVolume(0);

    const auto id = LevelId::fromGlobal(currentLevel_);
    const int bestScore = id ? settings().getInt(id->starKey()) : 0;
    show(Showing::Cleared,
         Panel::cleared(skin(), actionsWith(&HudLayer::PlayCallback), {score, total}, bestScore, leadsOn()));
}

void HudLayer::ShowGameOver() {
    playSound("zibmovesoutofscreen.ogg");
    report("GameOver", spaceTheme(), currentLevel_);
    // Price and availability are settled as the panel is made. ShopCallback does not look at the
    // balance again; the disabled button is what holds back a player with too few coins.
    const Panel::SkipOffer skip{.price = skipPrice(currentLevel_), .available = canSkip()};
    show(Showing::GameOver, Panel::gameOver(skin(), actionsWith(&HudLayer::ShopCallback), skip));
}

std::vector<std::unique_ptr<Panel>> HudLayer::panelsItMayShow() const {
    const Panel::Actions none;
    std::vector<std::unique_ptr<Panel>> panels;
    panels.push_back(Panel::paused(skin(), none, {}));
    panels.push_back(Panel::cleared(skin(), none, {}, 0, leadsOn()));
    // Whether a skip is offered depends on the coins at the end, and shows in its button's picture.
    for (const bool available : {true, false})
        panels.push_back(Panel::gameOver(skin(), none, {.price = skipPrice(currentLevel_), .available = available}));
    return panels;
}

void HudLayer::show(Showing showing, std::unique_ptr<Panel> panel) {
    // Hiding first takes away any earlier panel and resets showing_, so the new state has to be
    // set afterwards.
    HideHudLayer();
    panel_ = &adopt(std::move(panel));
    showing_ = showing;
    setVisible(true);
}

void HudLayer::HideHudLayer() {
    // Only the paused panel stopped the director, so only its removal starts it again here. The
    // check has to come before showing_ is reset.
    if (showing_ == Showing::Paused)
        director().resume();
    if (panel_)
        panel_->remove();
    panel_ = nullptr;
    showing_ = Showing::Nothing;
    setVisible(false);
}

Panel::Actions HudLayer::actionsWith(Handler onward) {
    // While leaving_ is set a press still sounds but goes no further, so a double press cannot
    // start two scene changes. Nothing may follow the handler's call, as it can remove the panel
    // or, through goOn, the overlay itself.
    const auto button = [this](Handler handler) {
        return [this, handler] {
            playButtonSound();
            if (!leaving_)
                (this->*handler)();
        };
    };
    return {button(&HudLayer::MenuCallback), button(onward), button(&HudLayer::ReplayCallback)};
}

void HudLayer::MenuCallback() {
    Utils::SetSelectedSpace(Utils::starMap);
    leaveShortly(openLoadingScreen);
}

void HudLayer::ReplayCallback() {
    leaveShortly([level = currentLevel_] { openLevel(level); });
}

void HudLayer::ResumeCallback() {
    HideHudLayer();
}

void HudLayer::PlayCallback() {
    goOn();
}

void HudLayer::ShopCallback() {
    // Read before goOn, after which the overlay may be gone and currentLevel_ with it. Coins are
    // taken only if goOn succeeds, so a skip that opens nothing costs nothing. Skipping level 5 is
    // free, level 6 costs 50.
    const int price = skipPrice(currentLevel_);
    if (goOn() && price > 0) {
        addCoins(-price);
        settings().flush();
    }
}

bool HudLayer::leadsOn() const {
    return destinationAfter(currentLevel_).kind != Destination::Kind::Nowhere;
}

bool HudLayer::canSkip() const {
    return coinBalance() >= skipPrice(currentLevel_) && leadsOn();
}

bool HudLayer::goOn() {
    log("Resume Scene is %d", currentLevel_);
    const Destination next = destinationAfter(currentLevel_);
    leaving_ = true;
    if (next.kind == Destination::Kind::StarMap) {
        openStarMap();
        return true;
    }
    if (next.kind == Destination::Kind::Level && openLevel(next.level))
        return true;
    // Reached only when nothing opened, so this object still exists and its buttons may answer
    // again.
    leaving_ = false;
    return false;
}

void HudLayer::leaveShortly(Callback leave) {
    // The menu and replay buttons do not pass through HideHudLayer, so a pause made for the paused
    // panel is lifted here.
    director().resume();
    leaving_ = true;
    // The flag is cleared before leave() rather than after it, because opening a scene may take
    // this overlay away.
    after(leaveDelay, [this, leave = std::move(leave)] {
        leaving_ = false; // should nothing open, the buttons work again
        leave();
    });
}

} // namespace game
