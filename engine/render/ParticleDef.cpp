// Reads a particle definition that the art builder wrote, and refuses one whose streams would bear so many particles
// that a frame would stall on them.

#include "engine/render/ParticleDef.h"

#include "engine/render/PropertyList.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

/// More particles than this within one life are taken for damage; they would stall a frame.
constexpr int mostParticles = 20000;

// Every key must be present: `at` throws for a missing one, and `ParticleDef::read` turns that
// into a refusal of the whole file.
EmitterDef readEmitter(const json& source) {
    const auto number = [&](const std::string& key) { return source.at(key).get<float>(); };
    // Reads a pair of keys, such as "life" and "life_var", as mean and spread.
    const auto varying = [&](const std::string& key) { return Varying{number(key), number(key + "_var")}; };
    const auto point = [&](const char* key) { return Vec2{source.at(key).at(0), source.at(key).at(1)}; };

    // Rotation and scale take only their spread from the file, about fixed means of 0 and 1: a
    // "size_var" of 0.25 draws scales from 0.75 to 1.25.
    EmitterDef emitter{
        .texture = source.at("texture"),
        .count = source.at("count"),
        .rate = number("rate"),
        .delay = number("delay"),
        .duration = number("duration"),
        .prewarm = source.at("prewarm"),
        .additive = source.at("additive"),
        .align = source.at("align"),
        .life = varying("life"),
        .radius = varying("radius"),
        .angle = varying("angle"),
        .speed = varying("speed"),
        .rotation = {0, number("rotation_var")},
        .spin = varying("spin"),
        .scale = {1, number("size_var")},
        .offset = point("offset"),
        .spread = point("spread"),
        .gravity = point("gravity"),
        .drag = number("drag"),
        .orbit = number("orbit"),
        .startSize = number("start_size"),
        .endSize = number("end_size"),
        .fadeIn = number("fade_in"),
        .startColor = source.at("start_color"),
        .endColor = source.at("end_color"),
    };
    // A rate of 0 asks for the default, which keeps about `count` particles alive: 50 with a mean
    // life of 2 seconds are born at 25 a second. A life of 0 is left alone here and refused by
    // `isSound`, so an emitter that passes has a rate above 0, by which `ParticleStream::advance`
    // divides.
    if (emitter.rate == 0 && emitter.life.mean > 0)
        emitter.rate = static_cast<float>(emitter.count) / emitter.life.mean;
    return emitter;
}

/// No time, length or angle of ours comes near this. Beyond it, products of a particle's numbers and its age lose
/// their precision, and counts of births overflow.
constexpr float largest = 1e6f;

bool within(float value, float low, float high) {
    return value >= low && value <= high; // false of NaN
}

// Tests what the stream's arithmetic relies on. It must run after `readEmitter` has filled in the
// default rate, since the limit on living particles is worked out from that rate.
bool isSound(const EmitterDef& emitter) {
    const auto spreads = {emitter.life.spread,     emitter.radius.spread, emitter.angle.spread, emitter.speed.spread,
                          emitter.rotation.spread, emitter.spin.spread,   emitter.spread.x,     emitter.spread.y};
    // These may be negative; for `duration` that means an endless stream.
    const auto others = {emitter.radius.mean, emitter.angle.mean, emitter.speed.mean, emitter.spin.mean,
                         emitter.offset.x,    emitter.offset.y,   emitter.gravity.x,  emitter.gravity.y,
                         emitter.orbit,       emitter.duration};
    const auto colors = {emitter.startColor, emitter.endColor};
    // The count alone does not bound the births within one life: 15000 particles with a life of 2
    // give or take 1 have a rate of 7500, and over the longest life of 3 that makes 22500, which
    // is refused. A life's spread may not exceed its mean, nor the scale's spread exceed 1, or a
    // pick could come out negative.
    return emitter.count > 0 && emitter.count <= mostParticles && within(emitter.life.mean, 1e-6f, largest) &&
           within(emitter.rate, 0, largest) && emitter.rate * emitter.longestLife() <= mostParticles &&
           within(emitter.delay, 0, largest) && within(emitter.drag, 0, largest) &&
           within(emitter.startSize, 0, largest) && within(emitter.endSize, 0, largest) &&
           within(emitter.scale.spread, 0, 1) && within(emitter.fadeIn, 0, 1) &&
           std::ranges::all_of(spreads, [](float spread) { return within(spread, 0, largest); }) &&
           emitter.life.spread <= emitter.life.mean &&
           std::ranges::all_of(others, [](float value) { return within(value, -largest, largest); }) &&
           std::ranges::all_of(colors, [](const std::array<float, 4>& color) {
               return std::ranges::all_of(color, [](float channel) { return within(channel, 0, 1); });
           });
}

} // namespace

// A missing key, a value of the wrong type and an unknown space all throw, and end in the same
// empty result as an unsound emitter. One bad emitter refuses the whole definition, while an empty
// list of emitters is accepted.
std::optional<ParticleDef> ParticleDef::read(const std::filesystem::path& file) {
    static const std::map<std::string, ParticleSpace> spaces{
        {"free", ParticleSpace::Free}, {"relative", ParticleSpace::Relative}, {"grouped", ParticleSpace::Grouped}};
    try {
        const json root = readPropertyList(file);
        ParticleDef def{.space = spaces.at(root.at("space"))};
        // Keeps the order of the file, which is the order of drawing.
        for (const json& emitter : root.at("emitters"))
            def.emitters.push_back(readEmitter(emitter));
        return std::ranges::all_of(def.emitters, isSound) ? std::optional(def) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
