#pragma once

#include "Game.h"

namespace game {

/// Stands between a menu and a level. After a fixed wait it opens the level selected in `Utils`; where the selection
/// names none, it says so while it waits and then opens the star map, so that it is never a dead end.
class LoadingScene : public Layer {
public:
    static constexpr float waitSeconds = 5;

    LoadingScene();

    /// The global number of the level that the selection names, if any.
    static std::optional<int> selectedLevel();

protected:
    void onEnter() override;

private:
    std::vector<const Texture*> sheets_; ///< Of the animation, the first shown at once.
};

} // namespace game
