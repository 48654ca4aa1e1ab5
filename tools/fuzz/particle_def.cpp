// Any bytes as a particle definition. One that is read is then run for a while, undrawn as the game runs it when it
// is out of sight, and bearing its particles must come to an end each time.

#include "Scratch.h"
#include "engine/render/ParticleDef.h"
#include "engine/render/ParticleStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const auto def = engine::ParticleDef::read(scratch.write("p.plist", data, size));
    if (!def)
        return 0;
    for (const engine::EmitterDef& emitter : def->emitters) {
        engine::ParticleStream stream(emitter, 1);
        double since = 0;
        for (const double now : {0.0, 1 / 60.0, 0.5, 3.0, 60.0, 3600.0, 3600.5}) {
            stream.advance({.since = since, .now = now, .from = {0, 0}, .to = {10, 10}}, INFINITY);
            since = now;
        }
    }
    return 0;
}
