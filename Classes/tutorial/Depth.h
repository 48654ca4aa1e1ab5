#pragma once

/// What covers what in a demonstration, from the back.
namespace game::depth {

enum { scenery, dots, hintShade, planets, props, hand, hero, hints, gate };

} // namespace game::depth
