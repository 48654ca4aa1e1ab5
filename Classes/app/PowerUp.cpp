// Names the key under which the save counts each power-up the player owns.

#include "app/PowerUp.h"

namespace game {

const char* counterKey(PowerUp powerUp) {
    switch (powerUp) {
    case PowerUp::Magnet: return "zibMagnetCounter";
    case PowerUp::Drag: return "dragZibCounter";
    case PowerUp::DoubleGravity: return "doubleGravityCounter";
    case PowerUp::GravityReverser: return "GravityReverserCounter";
    case PowerUp::UnlimitedGravity: return "InfiniteGravityCounter";
    case PowerUp::Teleport: return "TeleportZibCounter";
    case PowerUp::Shield: return "zibBubbleCounter";
    case PowerUp::SunFreeze: return "sunFreezCounter";
    case PowerUp::None: break;
    }
    return "";
}

} // namespace game
