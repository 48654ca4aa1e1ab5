#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct FillCostDef {
    /// Levels by their global numbers, along their flights, and screens by their names: the dearest at 960 x 1440.
    std::vector<std::string> scenes{"70", "156", "184", "33", "159", "165", "167", "TurbulentLevelSelection"};
    std::filesystem::path flights = "tests/flights";
    int width = 960;
    int height = 1440;
    int threads = 2;  ///< That fill, the caller's among them.
    int frames = 600; ///< Of each scene, at most: the ways take turns frame by frame.
    /// Where each scene's last frame that was counted is saved as SCENE.png, if anywhere: what the threads filled, to
    /// compare with another build's.
    std::filesystem::path shots;
};

/// Fills the scenes' frames on the processor, on threads as the window does, and prints what only costs speed and no
/// test can see: a frame's processor and wall time with the pixels below which a run of draws stays on one thread at
/// their value, at none and at four times it; how often the threads are woken a frame; and the frames after the window
/// takes a new size, in which the still layers' buffers are made whole one a frame.
void measureFillCost(const FillCostDef& def);

} // namespace sim
