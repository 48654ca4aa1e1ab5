// Runs a scene to a tick with the taps and turns of the wheel asked for and saves what the window would show, with the
// draw calls and any faulty asset.

#include "Shot.h"

#include "BodyOverlay.h"
#include "Panorama.h"
#include "Replay.h"
#include "engine/render/Canvas.h"
#include "engine/render/Png.h"
#include "engine/render/fill/InstructionSet.h"
#include "engine/render/fill/Span.h"

#include <sstream>
#include <stdexcept>

namespace sim {

using namespace engine;

namespace {

/// Particles learn where their source has been only when they are drawn, so trails need these last ticks drawn.
constexpr int trailTicks = 3 * ticksPerSecond;

void drawUnseen() {
    Canvas unseen(view());
    director().draw(unseen);
}

game::Level& runningLevel() {
    auto* level = dynamic_cast<game::Level*>(director().scene());
    if (!level)
        throw std::runtime_error("--flight, --bodies and --whole are for levels");
    return *level;
}

void playTaps(Sandbox& sandbox, const ShotDef& def) {
    const int last = def.tick.value_or(0);
    for (int tick = 0; tick <= last; ++tick) {
        if (tick > 0)
            sandbox.tick();
        for (const TimedTap& tap : def.taps)
            if (tap.tick == tick)
                input().tap(tap.at);
        for (const TimedWheel& wheel : def.wheels)
            if (wheel.tick == tick)
                input().wheel(wheel.points);
        if (last - tick <= trailTicks)
            drawUnseen();
    }
}

/// Returns the hero's way.
std::vector<Vec2> playFlight(const Flight& flight, std::optional<int> last) {
    Run run(runningLevel());
    std::vector<Vec2> way;
    while (last ? run.ticks() < *last : isWorthFollowing(run, flight)) {
        run.follow(flight);
        way.push_back(run.level().hero.position());
        if (!last || *last - run.ticks() <= trailTicks)
            drawUnseen();
    }
    return way;
}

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

TimedWheel TimedWheel::parse(const std::string& text) {
    TimedWheel wheel;
    char colon = 0;
    std::istringstream stream(text);
    stream >> wheel.tick >> colon >> wheel.points;
    if (!stream || !stream.eof() || colon != ':' || wheel.tick < 0)
        throw std::runtime_error("a turn of the wheel is TICK:POINTS, not \"" + text + "\"");
    return wheel;
}

nlohmann::json shoot(Sandbox& sandbox, const ShotDef& def) {
    sandbox.open(def.scene);
    std::vector<Vec2> way;
    if (def.flight)
        way = playFlight(*def.flight, def.tick);
    else
        playTaps(sandbox, def);
    if (def.bodies)
        runningLevel().stage.add<BodyOverlay>(runningLevel().world).trail = way;

    const Screenshot shot = def.whole ? takePanorama(runningLevel(), def.scale) : Screenshot::take(def.scale);
    if (!savePng(shot.image, def.output))
        throw std::runtime_error("cannot write " + def.output.string());
    // A panorama is drawn in strips into a picture of its own, so what it fills is no frame's: it is not counted.
    nlohmann::json filled = nullptr;
    nlohmann::json hidden = nullptr;
    nlohmann::json fill = nullptr;
    if (!def.whole) {
        filled = shot.outputsFilled;
        hidden = shot.outputsHidden;
        fill = nlohmann::json::array();
        for (const Renderer::Fill& part : shot.fill)
            fill.push_back({{"picture", part.picture}, {"blend", part.blend}, {"outputs", part.outputs}});
    }
    return {{"file", def.output.string()},
            {"drawCalls", shot.drawCalls},
            {"outputsFilled", filled},
            {"outputsHidden", hidden},
            {"fill", fill},
            {"filledWith", std::string(nameOf(fillingNow())) + " " + std::string(fillingForm())},
            {"faultyAssets", assets().faulty()}};
}

} // namespace sim
