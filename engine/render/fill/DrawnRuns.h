#pragma once

#include "engine/render/Image.h"

#include <utility>
#include <vector>

namespace engine {

/// The runs of a row's pixels from `from` up to `to` that are not wholly transparent, each from its first to past its
/// last. Runs a few pixels apart are taken as one, which costs less to lay than two.
void noteDrawnRuns(const Image& image, int row, int from, int to, std::vector<std::pair<int, int>>& runs);

} // namespace engine
