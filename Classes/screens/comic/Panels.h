#pragma once

#include "Game.h"

#include <array>

/// The comic's moving panels: each is a picture with a few more on top, too small for a file of its own.
/// The second panel is a plain sprite.
namespace game {

/// The zib cruises.
class comic1 : public Sprite {
public:
    comic1();
};

/// Four aliens close in.
class comic3 : public Sprite {
public:
    comic3();
    void MoveAlienToPicture();

private:
    std::array<Node*, 4> aliens_{};
};

/// They open fire.
class comic4 : public Sprite {
public:
    comic4();
    void PlayLaserSound();
};

/// The engine is hit.
class comic5triangle : public Sprite {
public:
    comic5triangle();
    void EXPLODEEEEEEEEEE();

private:
    Node& crash_;
};

/// The wreck smokes.
class comic6 : public Sprite {
public:
    comic6();
};

/// The stranded zib walks in.
class comic7 : public Sprite {
public:
    comic7();
    void MoveZibToScene();

private:
    Sprite& walker_;
};

/// It has an idea, bubble by bubble.
class comic8 : public Sprite {
public:
    comic8();
    void StartText();

private:
    std::vector<Node*> thoughts_;
};

} // namespace game
