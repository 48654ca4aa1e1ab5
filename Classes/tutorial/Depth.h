#pragma once

/// What covers what in a demonstration, from the back. A slowing belt lies over the hand and under the ship.
namespace game::depth {

enum { scenery, dots, planets, props, hand, belt, hero, hints, gate };

} // namespace game::depth
