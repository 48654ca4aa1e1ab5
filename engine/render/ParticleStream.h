#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/ParticleDef.h"

#include <random>
#include <vector>

namespace engine {

/// The living particles of one emitter. A particle's flight is a formula of its age, so catching up after any
/// number of undrawn ticks costs no more than bearing the particles that are still alive.
class ParticleStream {
public:
    /// How the system moved since it was last drawn, in its carrier's coordinates. Times are the system's age.
    struct Passage {
        double since = 0, now = 0;
        Vec2 from, to;
    };

    ParticleStream(const EmitterDef& def, unsigned seed);

    /// Bears the particles that are due by now and before `stoppedAt`, spread along the passage.
    void advance(const Passage& passage, double stoppedAt);
    /// `toScene` scales and turns each flight; `carrierToScene` places the point from which it set out.
    void draw(Canvas& canvas, double now, const Affine& toScene, const Affine& carrierToScene, const Paint& tint) const;

private:
    struct Particle {
        double birth = 0;
        float life = 0;
        Vec2 source; ///< Where the system was.
        Vec2 start;  ///< From the emitter's centre.
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float scale = 1;
    };

    float pick(Varying value);
    void bear(double time, Vec2 source);
    void buryDead(double time);
    Vec2 placeAt(const Particle& particle, float age) const;
    Paint paintAt(float progress, const Paint& tint) const;

    const EmitterDef* def_;
    std::minstd_rand random_;
    std::int64_t nextBirth_ = 0; ///< Counts births, including those that were skipped.
    std::vector<Particle> particles_;
};

} // namespace engine
