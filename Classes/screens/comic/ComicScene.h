#pragma once

#include "Game.h"

namespace game {

/// The first thing that a new player sees: a loading picture, then the story comic over quiet music.
class ComicScene : public Layer {
public:
    static constexpr float waitSeconds = 5;

    ComicScene();

protected:
    void update() override;
    void onEnter() override;

private:
    void startComic();
};

} // namespace game
