#include "screens/GameoverLayer.h"

#include "app/LevelId.h"
#include "app/Navigation.h"
#include "engine/input/Menu.h"
#include "store/QuorvaneStore.h"

namespace game {
namespace {

struct Pictures {
    const char* panel;
    const char* title;
    const char* menu;
    const char* shop;
    const char* replay;
};

constexpr Pictures blue{"hud_background.png", "game_over_text.png", "menubtn.png", "hud_shop.png", "replaybtn.png"};
constexpr Pictures red{"hud_background_red.png", "game_over_text_t.png", "menubtnred.png", "shop_buttonred.png",
                       "replaybtnred.png"};

/// The frame and buttons are those of the levels' overlay, and fit the screen at its scale.
constexpr float panelScale = 0.7f;

/// This panel numbers the final level as the one after Solar System 59.
constexpr int finalLevelHere = 130;

} // namespace

GameoverLayer::GameoverLayer(Theme theme, int level) : currentLevel(level) {
    const Pictures& pictures = theme == Theme::Red ? red : blue;
    Node& panel = add<Sprite>(pictures.panel).setPosition(size().centre()).setScale(panelScale);
    panel.add<Sprite>(pictures.title).setPosition(panel.size().centre());

    auto& menu = panel.add<Menu>();
    menu.setPosition({panel.width() / 2, 0});
    menu.addItem({pictures.menu}, openStarMap);
    menu.addItem({pictures.shop}, [] { director().replaceScene(std::make_unique<QuorvaneStore>()); });
    menu.addItem({pictures.replay}, [this] { replay(); });
    menu.alignInRow(10);
}

void GameoverLayer::replay() {
    log("CurrentLevel%i", currentLevel);
    // With no level to open the panel stays, since its other buttons are the only way on.
    if (openLevel(currentLevel == finalLevelHere ? LevelId::finalLevel : currentLevel))
        remove();
}

} // namespace game
