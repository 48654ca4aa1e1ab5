#include "Shot.h"

#include "engine/render/Screenshot.h"

#include <sstream>
#include <stdexcept>

namespace sim {

using namespace engine;

namespace {

/// Particles learn where their source has been only when they are drawn, so trails need these last ticks drawn.
constexpr int trailTicks = 3 * ticksPerSecond;

} // namespace

TimedTap TimedTap::parse(const std::string& text) {
    TimedTap tap;
    char colon = 0;
    char comma = 0;
    std::istringstream stream(text);
    stream >> tap.tick >> colon >> tap.at.x >> comma >> tap.at.y;
    if (!stream || !stream.eof() || colon != ':' || comma != ',' || tap.tick < 0)
        throw std::runtime_error("a tap is TICK:X,Y, not \"" + text + "\"");
    return tap;
}

nlohmann::json shoot(Sandbox& sandbox, const ShotDef& def) {
    sandbox.open(def.scene);
    for (int tick = 0; tick <= def.tick; ++tick) {
        if (tick > 0)
            sandbox.tick();
        for (const TimedTap& tap : def.taps)
            if (tap.tick == tick)
                input().tap(tap.at);
        if (def.tick - tick <= trailTicks) {
            Canvas unseen;
            director().draw(unseen);
        }
    }

    const Screenshot shot = Screenshot::take(def.scale);
    if (!savePng(shot.image, def.output))
        throw std::runtime_error("cannot write " + def.output.string());
    return {{"file", def.output.string()}, {"drawCalls", shot.drawCalls}, {"faultyAssets", assets().faulty()}};
}

} // namespace sim
