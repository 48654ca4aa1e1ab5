#pragma once

#include "Game.h"

namespace game {

/// An overlay that loops one of four help films, and keeps every touch to itself until its OK button is pressed.
/// No screen opens it: levels teach with `FirstTutorial`.
class HelpLayer : public Layer {
public:
    /// `number` is 1 to 4; any other shows only the button.
    explicit HelpLayer(int number);

    bool touchBegan(const Touch& touch) override;

private:
    void playFilm(int number);

    Sprite& okButton;
};

} // namespace game
