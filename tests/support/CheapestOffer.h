#pragma once

namespace game {

/// The cheapest thing in the store, one double gravity: the page that sells it, its tag and its price in coins.
inline constexpr int gravityPage = 5;
inline constexpr int cheapestOffer = 615;
inline constexpr int cheapestPrice = 40;

} // namespace game
