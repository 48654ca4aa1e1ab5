// A game-over panel that leads to the star map, the store or the level again. Levels show their own in the overlay, and
// no screen opens this one.

#include "screens/GameoverLayer.h"

#include "app/LevelId.h"
#include "app/Navigation.h"
#include "engine/input/Menu.h"
#include "hud/PanelSkin.h"

namespace game {
namespace {

/// The frame and buttons are those of the levels' overlay, and fit the screen at its scale.
constexpr float panelScale = 0.7f;

/// This panel numbers the final level as the one after Solar System 59.
constexpr int finalLevelHere = 130;

} // namespace

GameoverLayer::GameoverLayer(Theme theme, int level) : currentLevel(level) {
    const bool red = theme == Theme::Red;
    const PanelSkin& skin = PanelSkin::of(red ? Space::Turbulent : Space::Void);
    Node& panel = add<Sprite>(skin.plainFrame).setPosition(size().centre()).setScale(panelScale);
    panel.add<Sprite>(red ? "game_over_text_t.png" : "game_over_text.png").setPosition(panel.size().centre());

    auto& menu = panel.add<Menu>();
    menu.setPosition({panel.width() / 2, 0});
    menu.addItem({skin.menuButton}, openStarMap);
    menu.addItem({red ? "shop_buttonred.png" : "hud_shop.png"}, openStore);
    menu.addItem({skin.replayButton}, [this] { replay(); });
    menu.alignInRow(10);
}

void GameoverLayer::replay() {
    log("CurrentLevel%i", currentLevel);
    // With no level to open the panel stays, since its other buttons are the only way on.
    if (openLevel(currentLevel == finalLevelHere ? LevelId::finalLevel : currentLevel))
        remove();
}

} // namespace game
