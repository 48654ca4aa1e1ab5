#pragma once

#include "Run.h"

#include <bitset>

namespace sim {

/// Which mechanics have been tapped an odd number of times. A mechanic does not tell whether it is switched on, but
/// the search must not take a drone that pulls for one that does not.
class SwitchLog {
public:
    /// Called after every tick.
    void update(const Run& run) {
        const Flight& record = run.record();
        if (record.empty() || record.back().tick != run.ticks() - 1 || record.back().kind != Gesture::Kind::Tap)
            return;
        const Vec2 point = run.level().stage.fromScene(record.back().at);
        const auto& mechanics = run.level().mechanics();
        for (std::size_t i = 0; i < mechanics.size(); ++i)
            for (const Vec2 target : mechanics[i]->tapTargets())
                if (distance(target, point) < targetRadius)
                    flipped_.flip(i % flipped_.size());
    }

    std::uint64_t state() const { return flipped_.to_ullong(); }

private:
    static constexpr float targetRadius = 60;

    std::bitset<64> flipped_;
};

} // namespace sim
