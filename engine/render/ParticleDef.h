#pragma once

#include "engine/render/SpriteFrame.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What particles that have been born go on following.
enum class ParticleSpace {
    Free,     ///< The nearest layer or parallax plane: they leave a trail, which scrolls with the level.
    Relative, ///< The system's parent, but not the system's own position.
    Grouped,  ///< The system.
};

/// A value drawn evenly from `mean - spread` to `mean + spread`.
struct Varying {
    float mean = 0;
    float spread = 0;
};

/// One stream of particles, in points, seconds and degrees anticlockwise.
/// `Emitter` in art/kit/assets.py writes these and explains each field.
struct EmitterDef {
    std::string texture;
    SpriteFrame frame; ///< Of `texture`; filled in by `Assets`.
    int count = 0;
    float rate = 0;
    float delay = 0;
    float duration = -1;
    bool prewarm = false;
    bool additive = true;
    bool align = false;
    Varying life, radius, angle, speed, rotation, spin, scale;
    Vec2 offset, spread, gravity;
    float drag = 0;
    float orbit = 0;
    float startSize = 0;
    float endSize = 0;
    float fadeIn = 0;
    std::array<float, 4> startColor{};
    std::array<float, 4> endColor{};

    float longestLife() const { return life.mean + std::abs(life.spread); }
    /// Seconds after the system's start; infinite for an endless stream.
    float emissionEnd() const { return duration < 0 ? INFINITY : delay + duration; }
};

/// The content of a particle definition file.
struct ParticleDef {
    ParticleSpace space = ParticleSpace::Free;
    std::vector<EmitterDef> emitters; ///< In order of drawing.

    /// Nothing if the file is broken.
    static std::optional<ParticleDef> read(const std::filesystem::path& file);
};

} // namespace engine
