#pragma once

#include "Game.h"

namespace game {

/// The title screen: the logo, the buttons to play and to shop, and the thumb bar with the game's two sound switches
/// and its links. It starts the menus' tune afresh and fades it in.
class MainScreen : public Layer {
public:
    MainScreen();

protected:
    void update() override;
    void onEnter() override;

private:
    Node& addLogo();
    void addPlayButton();
    void addStoreButton();
    void addThumbBar(Node& logo);
    void PlayGame();

    std::vector<const Texture*> logoSheets_; ///< Shown from the flourish's first turn on.
};

} // namespace game
