#pragma once

#include "objects/BubbleTrap.h"
#include "play/Mechanic.h"

namespace game {

/// A level's bubble traps. They are pushed once for each pair of actors that touch, so they gather speed while the
/// hero rests or rolls on something, and coast while it flies.
class DriftingTraps : public Mechanic {
public:
    struct Def {
        std::vector<float> heights;      ///< One trap starts at each.
        std::function<bool()> idleWhile; ///< Optional. While it holds, the traps coast and catch nothing.
    };

    DriftingTraps(Level& level, const Def& def);

    const std::vector<BubbleTrap*>& traps() const { return traps_; }

    void touching(const Contact& contact) override;
    bool holdsHero() const override { return std::ranges::any_of(traps_, &BubbleTrap::getTrappedState); }

private:
    std::vector<BubbleTrap*> traps_;
    std::function<bool()> idleWhile_;
};

} // namespace game
