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

private:
    Node& addLogo();
    /// Gives the lowest height that the bobbing button reaches.
    float addPlayButton();
    void addStoreButton();
    /// The logo makes way for the open bar into the room between `ceiling` and `floor`, shrunk to fit if it must.
    void addThumbBar(Node& logo, float ceiling, float floor);
    void PlayGame();
};

} // namespace game
