#pragma once

#include "objects/Bubble.h"
#include "objects/Flask.h"
#include "play/Mechanic.h"

namespace game {

/// A flask in the hero's way, perhaps sealed in a bubble. The hero keeps its new look only in a level that turns
/// `ExitRules::straightensHero` off.
class Potion : public Mechanic {
public:
    enum class Kind { Shrinks, Grows };

    struct Def {
        Vec2 at;
        Kind kind = Kind::Shrinks;
        float amount = 0.6f;    ///< Taken from the hero's scale, or added to it.
        std::optional<int> tag; ///< Only for flasks that work together; by default each has its own.
        bool inBubble = false;
        int z = 0; ///< Of the flask alone.
    };

    Potion(Level& level, const Def& def);

    Flask& flask;
    Bubble* bubble = nullptr;

    void touching(const Contact& contact) override;
};

} // namespace game
