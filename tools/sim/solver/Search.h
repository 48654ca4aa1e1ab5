#pragma once

#include "Sandbox.h"
#include "solver/Archive.h"
#include "solver/Savestate.h"

namespace sim {

/// A search's budget is in ticks flown, not in time, so that a search finds the same flight on a loaded machine as on
/// a quiet one. A quiet machine flies about this many a second in a search (the median over levels; a level full of
/// moving things flies fewer).
inline constexpr std::int64_t ticksSearchedASecond = 135'000;

struct SearchDef {
    int level = 1;
    SandboxDef sandbox;
    std::int64_t ticks = 60 * ticksSearchedASecond; ///< The most to fly before giving up.
    std::uint64_t seed = 1;
    Flight from; ///< A flight to continue or repair. It must begin with `after`.
    /// A flight already flown, which stays as it is: the search goes on from the tick after its last gesture.
    Flight after;
    std::vector<Vec2> waypoints; ///< On the stage, in order.
    /// Whether to go on after the first win, for a shorter flight and for one with a coin.
    bool polish = true;
};

/// Looks for a flight that clears a level. Again and again it picks a situation from its archive, flies there, and
/// lets pilots try their luck from that moment; all that they see goes into the archive. The same definition finds the
/// same flight. It has a sandbox of its own, so no other may be alive.
class Search {
public:
    explicit Search(SearchDef def);

    /// A winning flight or, failing that, the one that came furthest.
    Flight run();
    std::int64_t ticksFlown() const { return ticksFlown_; }

private:
    /// All that is rewound with the game.
    struct World {
        explicit World(const SearchDef& def);

        /// Called after every tick.
        void keepTrack();
        void takeSighting();

        Sandbox sandbox;
        Run run;
        Course course;
        SwitchLog switches;
        std::vector<Sighting> sightings;
    };

    void skipIntro();
    void flyFlightAfter();
    void flyGivenFlight();
    void travelTo(const Archive::Entry& entry);
    void explore();
    void observe();
    void harvest();
    bool isSatisfied() const;

    SearchDef def_;
    Dice dice_;
    std::unique_ptr<World> world_;
    Savestate start_;
    Savestate branch_;
    Archive archive_;
    std::int64_t ticksFlown_ = 0;

    Flight best_;
    float bestProgress_ = std::numeric_limits<float>::lowest();
    struct Win {
        int cost = 0;
        bool hasCoin = false;
        std::int64_t firstFoundAt = 0; ///< In ticks flown.
    };
    std::optional<Win> win_;
};

} // namespace sim
