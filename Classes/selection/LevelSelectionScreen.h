#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// A space's levels, in rows that the player drags over its backdrop. It shows the loading picture at once and
/// builds itself behind it over the next few ticks.
class LevelSelectionScreen : public Layer {
public:
    explicit LevelSelectionScreen(Space space);

protected:
    void update() override;

private:
    void addSurroundings();
    void addRows();

    Space space_;
    Node* curtain_;        ///< Null once the screen is ready.
    Node* rows_ = nullptr; ///< Null until the surroundings stand.
    int rowCount_ = 0;
};

template <Space space>
struct SelectionOf : LevelSelectionScreen {
    SelectionOf() : LevelSelectionScreen(space) {}
};
using VoidLevelSelection = SelectionOf<Space::Void>;
using TurbulentLevelSelection = SelectionOf<Space::Turbulent>;
using SolarLevelSelection = SelectionOf<Space::Solar>;

} // namespace game
