// Slides the space's title and the level's card in and out as a level opens, in the space's own colours.

#include "hud/InitLevelHudLayer.h"

#include "app/Player.h"

#include <array>

namespace game {
namespace {

struct Look {
    const char* background;
    const char* longBackground;
    const char* title;
    float titleScaleX = 1;
};

const Look& lookOf(Space space) {
    static constexpr std::array<Look, 3> looks{{
        {"bg.png", "bg_hd.png", "thevoidtxt.png"},
        {"bg_red.png", "bg_red_hd.png", "turbulentspacetitle.png", 0.6f},
        {"bg.png", "bg_hd.png", "solarsystem_text.png"},
    }};
    return looks[static_cast<int>(space)];
}

Space spaceOf(int level) {
    const auto id = LevelId::fromGlobal(level);
    return id ? id->space : spaceTheme();
}

constexpr float offStage = 1000;
constexpr float titleY = 45;
constexpr float cardY = -45;
constexpr float cardRightEdge = 300;
/// The card goes after this long, its background fading out over this long.
constexpr float cardSeconds = 2.4f;
constexpr float fadeSeconds = 0.6f;
/// The level under the background is foreseen to show this long before, so that frames filled on the processor go to
/// the size that they can fill it at before it shows rather than four or five frames into it: a few frames to judge.
constexpr float uncoveringForeseen = 0.25f;

Action slideTo(Vec2 place) {
    return act::eased(act::moveTo(0.5f, place), ease::elasticIn(3));
}

} // namespace

const char* InitLevelHudLayer::backgroundOf(int level) {
    const Look& look = lookOf(spaceOf(level));
    return longerScreenType() == 0 ? look.background : look.longBackground;
}

InitLevelHudLayer::InitLevelHudLayer(int level)
    : space_(spaceOf(level)), background_(add<Sprite>(backgroundOf(level))), title_(add<Sprite>(lookOf(space_).title)),
      card_(add<Sprite>()) {
    if (const auto id = LevelId::fromGlobal(level)) {
        settings().setBool(id->reachedKey(), true);
        card_.setFrame(assets().picture("level" + std::to_string(level) + "txt.png"));
    }
    title_.setPosition({-offStage, titleY}).setScaleX(lookOf(space_).titleScaleX);
    card_.setPosition({-offStage, cardY - 5});

    after(0.7f, [this] { MoveInSpaceText(); });
    after(1.4f, [this] { MoveInLevelText(); });
    after(cardSeconds - uncoveringForeseen, [] { director().foreseeUncovering(uncoveringForeseen + fadeSeconds); });
    after(cardSeconds, [this] { RemoveInitLevelHudLayer(); });
}

void InitLevelHudLayer::MoveInSpaceText() {
    title_.run(slideTo({view().visibleArea().left() - 40, titleY}));
}

void InitLevelHudLayer::MoveInLevelText() {
    card_.run(slideTo({cardRightEdge - card_.width() / 2, cardY}));
}

void InitLevelHudLayer::RemoveInitLevelHudLayer() {
    title_.run(slideTo({offStage, titleY}));
    card_.run(slideTo({-offStage, cardY}));
    background_.run(act::fadeOut(fadeSeconds));
}

} // namespace game
