#include "engine/render/ParticleDef.h"

#include "engine/render/PropertyList.h"

namespace engine {
namespace {

using nlohmann::json;

/// More particles than this within one life are taken for damage; they would stall a frame.
constexpr int mostParticles = 20000;

EmitterDef readEmitter(const json& source) {
    const auto number = [&](const std::string& key) { return source.at(key).get<float>(); };
    const auto varying = [&](const std::string& key) { return Varying{number(key), number(key + "_var")}; };
    const auto point = [&](const char* key) { return Vec2{source.at(key).at(0), source.at(key).at(1)}; };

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
    if (emitter.rate <= 0 && emitter.life.mean > 0)
        emitter.rate = static_cast<float>(emitter.count) / emitter.life.mean;
    return emitter;
}

bool isSound(const EmitterDef& emitter) {
    return emitter.count > 0 && emitter.count <= mostParticles && emitter.life.mean > 0 &&
           emitter.rate * emitter.longestLife() <= mostParticles;
}

} // namespace

std::optional<ParticleDef> ParticleDef::read(const std::filesystem::path& file) {
    static const std::map<std::string, ParticleSpace> spaces{
        {"free", ParticleSpace::Free}, {"relative", ParticleSpace::Relative}, {"grouped", ParticleSpace::Grouped}};
    try {
        const json root = readPropertyList(file);
        ParticleDef def{.space = spaces.at(root.at("space"))};
        for (const json& emitter : root.at("emitters"))
            def.emitters.push_back(readEmitter(emitter));
        return std::ranges::all_of(def.emitters, isSound) ? std::optional(def) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
