#pragma once

#include "Dice.h"
#include "solver/Sighting.h"

#include <unordered_map>

namespace sim {

/// The cheapest known way into every situation that the search has met, and the choice of which to try next.
/// It favours the regions that are furthest on and have been tried least, but gives up on none: the way up may
/// begin with a way down.
class Archive {
public:
    struct Entry {
        std::shared_ptr<const Flight> flight; ///< Leads there, if followed up to `tick`.
        int tick = 0;
        int cost = 0;
        int picks = 0;
    };

    /// Notes what a flight saw on its way.
    void add(const Flight& flight, std::span<const Sighting> sightings);
    /// The archive must not be empty.
    Entry pick(Dice& dice);

private:
    struct Region {
        std::vector<Entry*> entries;
        float progress = 0;
        int cost = 0; ///< The lowest, when it last fell by much.
        float picks = 0;
    };

    Region& regionOf(const Sighting& sighting);
    Region& pickRegion(Dice& dice);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<std::uint64_t, std::size_t> regionIndices_;
    std::vector<Region> regions_;
};

} // namespace sim
