#pragma once

#include "Game.h"

namespace game {

/// The store front: a scrolling column of tiles, each of which opens one page of the store.
class QuorvaneStore : public Layer {};

} // namespace game
