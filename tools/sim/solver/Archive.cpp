// Keeps the cheapest known way into every situation the search has met and picks the next to try from, favouring the
// furthest and least tried, so that the search climbs without giving up on a way that first leads down.

#include "solver/Archive.h"

namespace sim {
namespace {

/// A region that is reached this much more cheaply than before deserves a fresh look.
constexpr int notableSaving = 100;
/// Within a region, each earlier try counts against an entry like this much cost.
constexpr int costPerPick = 150;

} // namespace

void Archive::add(const Flight& flight, std::span<const Sighting> sightings) {
    std::shared_ptr<const Flight> kept;
    for (const Sighting& sighting : sightings) {
        const auto [place, isNew] = entries_.try_emplace(sighting.cell);
        Entry& entry = place->second;
        if (!isNew && entry.cost <= sighting.cost)
            continue;
        if (!kept)
            kept = std::make_shared<Flight>(flight);
        entry = {kept, sighting.tick, sighting.cost, entry.picks / 2};

        Region& region = regionOf(sighting);
        if (isNew)
            region.entries.push_back(&entry);
        if (sighting.cost < region.cost - notableSaving) {
            region.cost = sighting.cost;
            region.picks /= 2;
        }
    }
}

Archive::Region& Archive::regionOf(const Sighting& sighting) {
    const auto [place, isNew] = regionIndices_.try_emplace(sighting.region, regions_.size());
    if (isNew)
        regions_.push_back({.progress = sighting.progress, .cost = sighting.cost});
    return regions_[place->second];
}

Archive::Entry Archive::pick(Dice& dice) {
    Region& region = pickRegion(dice);
    ++region.picks;
    const auto burden = [](const Entry* entry) { return entry->cost + costPerPick * entry->picks; };
    Entry* best = dice.oneOf(region.entries);
    for (int rivals = dice.spread(1, 16) - 1; rivals > 0; --rivals)
        if (Entry* rival = dice.oneOf(region.entries); burden(rival) < burden(best))
            best = rival;
    ++best->picks;
    return *best;
}

Archive::Region& Archive::pickRegion(Dice& dice) {
    // How far behind the lead a region is still of interest differs from pick to pick.
    const auto horizon = static_cast<float>(dice.spread(150, 5000));
    const float lead = std::ranges::max_element(regions_, {}, &Region::progress)->progress;
    Region* chosen = &regions_.front();
    float total = 0;
    for (Region& region : regions_) {
        const float nearness = std::exp((region.progress - lead) / horizon) + 0.005f;
        const float weight = nearness / ((1 + region.picks) * (1 + region.picks));
        total += weight;
        if (dice.unit() * total < weight)
            chosen = &region;
    }
    return *chosen;
}

} // namespace sim
