#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// The banner that opens a level: the space's title and the level's card slide in over a backdrop and out again,
/// and the backdrop fades. Place it at the middle of the screen. After three seconds nothing of it shows.
class InitLevelHudLayer : public Node {
public:
    /// Marks the level of that global number as reached.
    explicit InitLevelHudLayer(int level);
    /// The large picture that the banner of that level lays behind its title.
    static const char* backgroundOf(int level);

private:
    void MoveInSpaceText();
    void MoveInLevelText();
    void RemoveInitLevelHudLayer();

    Space space_;
    Sprite& background_;
    Sprite& title_;
    Sprite& card_;
};

} // namespace game
