#pragma once

#include "app/LevelId.h"
#include "app/PowerUp.h"

#include <string>
#include <variant>

namespace game {

/// Power-ups, which can be bought again and again.
struct Pack {
    PowerUp powerUp = PowerUp::None;
    int amount = 0;
};

/// Unlimited gravity in one space, bought once.
struct GravityPass {
    Space space = Space::Void;
};

/// A pilot or a ship: bought with one tap, chosen with a later one.
struct Skin {
    enum class Kind { Pilot, Ship };

    Kind kind = Kind::Pilot;
    int number = 0; ///< From 0, which every player owns.
};

/// One row of the store: goods at a price. It keeps no state of its own; what the player has is in the settings.
struct Offer {
    int tag = 0;
    int price = 0;
    std::variant<Pack, GravityPass, Skin> goods;
    std::string picture; ///< The stem of its frames' names.

    /// Answers a tap: buys the goods, or chooses a skin that is owned already, and saves coins and goods together.
    /// With too few coins nothing changes. Returns the coins spent.
    int take() const;

    /// The frame that shows the offer as things stand.
    std::string frameName() const;
};

} // namespace game
