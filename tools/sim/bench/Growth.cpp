// Leaves a scene running and drawn for ten minutes and notes its nodes and heap in the second and the tenth, so that a
// leak shows as growth between them.

#include "bench/Growth.h"

#include "Run.h"
#include "Sandbox.h"
#include "SceneSearch.h"
#include "bench/BlindRenderer.h"

#include <malloc.h>

namespace sim {

using namespace game;

namespace {

Growth::Peak playMinute(Sandbox& sandbox, BlindRenderer& renderer) {
    Growth::Peak peak;
    for (int second = 0; second < 60; ++second) {
        for (int tick = 0; tick < ticksPerSecond; ++tick) {
            sandbox.tick();
            renderer.drawFrame(engine::director());
        }
        peak.nodes = std::max(peak.nodes, findAll<Node>(*director().scene()).size());
        const auto heap = mallinfo2();
        peak.heapBytes = std::max(peak.heapBytes, heap.uordblks + heap.hblkhd);
    }
    return peak;
}

} // namespace

Growth Growth::measure(std::string_view scene) {
    Sandbox sandbox;
    BlindRenderer renderer;
    sandbox.open(scene);
    if (auto* level = dynamic_cast<Level*>(director().scene()))
        const Run pastTheTutorial(*level);

    std::array<Peak, 10> minutes;
    std::ranges::generate(minutes, [&] { return playMinute(sandbox, renderer); });
    return {minutes[1], minutes[9]};
}

} // namespace sim
