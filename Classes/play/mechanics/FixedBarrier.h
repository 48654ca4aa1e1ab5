#pragma once

#include "play/Mechanic.h"

namespace game {

/// A harmless wall of no thickness, shown by a stream of particles. Its body is bare, so touching it fixes the
/// hero's spin. The stream covers the wall exactly, unless the level places it apart.
class FixedBarrier : public Mechanic {
public:
    /// A stream that does not simply cover its wall.
    struct Stream {
        Vec2 from;
        float rotation = 0;          ///< Degrees, clockwise like any node's.
        std::optional<float> length; ///< By default as far as the wall goes in that direction.
    };

    struct Def {
        Vec2 centre;
        float halfLength = 0;
        float angle = 0; ///< Degrees, anticlockwise like any body's. The stream flows this way.
        std::optional<Stream> stream;
        int z = 0;
        std::optional<int> tag; ///< Makes the wall an actor: mechanics hear of its contacts, and it fixes no spin.

        /// The same wall, drawn under the hero and its shield. They share the walls' usual depth, but come before any
        /// wall, and so are otherwise drawn under it.
        Def underHero() const {
            Def def = *this;
            def.z = -1;
            return def;
        }
    };

    /// A level wall from x = 0 to the right edge, and `overhang` beyond both.
    static Def across(float y, float overhang = 0);
    /// A level wall whose stream flows from `fromX` to `toX`, which may lie to its left.
    static Def span(float y, float fromX, float toX);
    /// A level wall whose stream starts at `streamX`, near one end, and flows to the other.
    static Def flat(Vec2 centre, float halfLength, float streamX);

    FixedBarrier(Level& level, const Def& def);

    b2Body& body;
};

} // namespace game
