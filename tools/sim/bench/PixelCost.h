#pragma once

namespace sim {

struct PixelCostDef {
    int width = 640;
    int height = 960;
    int frames = 100; ///< Of each way, in each round.
    int rounds = 5;   ///< The ways take turns this often; each figure is the median.
    int windows = 4;  ///< Laid in each frame, so that what every frame costs anyway weighs less.
};

/// Opens a window and measures, through the game's own device on whatever OpenGL driver SDL finds, what a window's
/// worth of pixels costs laid each way that the renderer lays them, and whether the ways that copy a buffer give the
/// same pixels. Prints a table.
void measurePixelCost(const PixelCostDef& def);

} // namespace sim
