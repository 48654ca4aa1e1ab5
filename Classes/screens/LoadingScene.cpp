// The loading screen between a menu and a level: it shows its film for a fixed wait, frees the menus' pictures and
// opens the level selected, or the star map where there is none.

#include "screens/LoadingScene.h"

#include "app/LevelId.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "app/ScreenFit.h"
#include "app/Utils.h"
#include "engine/scene/Label.h"

#include <string>

namespace game {
namespace {

constexpr float noLevelTextSize = 56;
constexpr float noLevelTextDrop = 340; // below the loading words, above the moon

Animation loadingAnimation() {
    // The small resources make do with the first sheet's frames.
    if (!Utils::isSmallScreen())
        assets().loadSheet("loading_anim2.plist");
    Animation animation = assets().animation("loading_anim.plist", "loading%d.png", 84, 0.05f);
    animation.frames.push_back(assets().frame("loading1.png"));
    return animation;
}

void openSelection() {
    // Before the next scene is built, so that the frames which it loads stay.
    assets().purge();
    const std::optional<int> level = LoadingScene::selectedLevel();
    if (!level || !openLevel(*level))
        openStarMap();
}

} // namespace

LoadingScene::LoadingScene() {
    // What the menu before showed goes before this screen's pictures are decoded, not once they are.
    assets().purge();
    fitScreen();
    audio().stopEffects();

    const Vec2 centre = view().windowSize().centre();
    const Animation animation = loadingAnimation();
    add<Sprite>("loading.png").setPosition(centre).setScale(1.3f);
    add<Sprite>(animation.frames.front()).setPosition(centre).run(act::forever(act::animate(animation)));
    sheets_ = animation.sheets();

    // A space's number without a level, as the Solar System's 21: the player learns why no level follows.
    if (Utils::GetSelectedSpace() != Utils::starMap && !selectedLevel()) {
        const std::string words = "There is no level " + std::to_string(Utils::GetSelectedLevel()) + " here";
        add<Label>(words, TextStyle{displayFont, noLevelTextSize}).setPosition(centre - Vec2{0, noLevelTextDrop});
    }

    after(waitSeconds, openSelection);
}

void LoadingScene::onEnter() {
    // The first sheet shows at once; the second, as large, halfway through the wait.
    director().foreseeSoon(sheets_);
}

std::optional<int> LoadingScene::selectedLevel() {
    constexpr int lastVoidLevel = 40; // the later ones are reached only from the level before

    const int number = Utils::GetSelectedLevel();
    switch (Utils::GetSelectedSpace()) {
    case Utils::theVoid: return number <= lastVoidLevel ? LevelId{Space::Void, number}.global() : std::nullopt;
    case Utils::turbulentSpace: return LevelId{Space::Turbulent, number}.global();
    case Utils::solarSystem:
        if (number == LevelId::finalCell)
            return LevelId::finalLevel;
        return LevelId{Space::Solar, number}.global();
    default: return std::nullopt;
    }
}

} // namespace game
