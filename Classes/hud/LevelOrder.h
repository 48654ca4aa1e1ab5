#pragma once

/// Where the overlay's next and skip buttons lead, and at what price. Levels are named by their global numbers.
namespace game {

struct Destination {
    enum class Kind { Nowhere, Level, StarMap };

    Kind kind = Kind::Nowhere;
    int level = 0;

    bool operator==(const Destination&) const = default;
};

Destination destinationAfter(int level);

/// The coins that it costs to leave a level unbeaten.
int skipPrice(int level);

} // namespace game
