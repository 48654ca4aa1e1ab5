#pragma once

#include "play/Mechanic.h"

namespace game {

/// A power-up that lies in the level, free for a hero that flies over it.
class Pickup : public Mechanic {
public:
    enum class Kind {
        Magnet,   ///< Waits while a magnet runs, and works again, where it vanished, once that has ended.
        Teleport, ///< Is taken once.
    };
    struct Def {
        Vec2 at;
        Kind kind = Kind::Magnet;
    };

    Pickup(Level& level, const Def& def);

    Sprite& icon;

    void earlyTick() override;

private:
    void takeMagnet();

    Kind kind_;
};

} // namespace game
