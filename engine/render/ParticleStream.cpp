// Moves one emitter's particles as a formula of their age, so that an effect scrolled back into sight catches up on the
// ticks it missed at the cost of the particles still alive, not of the ticks.

#include "engine/render/ParticleStream.h"

#include <algorithm>

namespace engine {
namespace {

// Takes degrees and gives a turn about the origin. `draw` sets the shift itself afterwards.
Affine turnedBy(float angle) {
    const float cosine = std::cos(radians(angle));
    const float sine = std::sin(radians(angle));
    return {cosine, sine, -sine, cosine};
}

} // namespace

// Only a pointer to the definition is kept, so it must outlive the stream and stay where it is.
ParticleStream::ParticleStream(const EmitterDef& def, unsigned seed) : def_(&def), random_(seed) {}

void ParticleStream::advance(const Passage& passage, double stoppedAt) {
    const EmitterDef& def = *def_;
    // Prewarmed particles wait for the delay too, though their births are dated before it.
    if (passage.now < def.delay || stoppedAt <= def.delay)
        return;

    // A duration of 0 is a single burst: the whole count is born at the delay, and `nextBirth_`
    // then stays at `count`, so later calls bear no more.
    if (def.duration == 0) {
        for (; nextBirth_ < def.count; ++nextBirth_)
            bear(def.delay, passage.to);
    } else {
        // Prewarming dates the first birth one longest life early, so the stream is already full
        // when it first shows: a delay of 2 and a longest life of 3 begin at -1.
        const double first = def.delay - (def.prewarm ? def.longestLife() : 0);
        const double end = std::min<double>(def.emissionEnd(), stoppedAt);
        const double oldestAlive = passage.now - def.longestLife();
        // Skips births whose particles would be dead by now even with the longest life. At a rate
        // of 10, a longest life of 2 and `first` 0, a jump to 100 seconds goes on from birth 980
        // and bears 21 particles, not 1001. The maximum keeps the count from running back and
        // bearing a particle twice.
        nextBirth_ = std::max(nextBirth_, static_cast<std::int64_t>((oldestAlive - first) * def.rate));
        for (;; ++nextBirth_) {
            // Worked out from the count, not added up step by step, so rounding errors do not
            // gather. A birth not yet due leaves the count as it is and is tried again next time.
            const double time = first + static_cast<double>(nextBirth_) / def.rate;
            if (time > passage.now || time >= end)
                break;
            // Places a birth where the system was at that moment: between 10 and 12 seconds, one
            // at 10.5 lies a quarter of the way. Births up to `since` take the starting point,
            // which also avoids dividing by zero when no time has passed.
            const double share = time > passage.since ? (time - passage.since) / (passage.now - passage.since) : 0;
            bear(time, passage.from + (passage.to - passage.from) * static_cast<float>(share));
        }
    }
    // Comes after the births, since a particle born late in catching up may have drawn a short
    // life and be dead already.
    buryDead(passage.now);
}

// A `unit` of 0.25 with mean 10 and spread 4 gives 8. Each call uses up a random number even if
// the spread is 0.
float ParticleStream::pick(Varying value) {
    const float unit = static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
    return value.mean + value.spread * (2 * unit - 1);
}

void ParticleStream::bear(double time, Vec2 source) {
    const EmitterDef& def = *def_;
    if (std::ssize(particles_) >= def.count) {
        // At the default rate a birth falls on the very moment of a death; rounding must not decide which is first.
        constexpr double grace = 1e-4;
        // With a count of 50, a fixed life of 2 and the default rate of 25, birth 50 falls due
        // just as particle 0 dies. If there is still no room, the birth is dropped, but
        // `nextBirth_` counts it all the same.
        buryDead(time + grace);
        if (std::ssize(particles_) >= def.count)
            return;
    }
    // One heading serves the start, the velocity and an aligned picture, so that all three agree.
    const float heading = pick(def.angle);
    const Vec2 direction = turnedBy(heading)({1, 0});
    const Vec2 inBox{pick({0, def.spread.x}), pick({0, def.spread.y})};
    // The picks run in the order written, so reordering them would change what a given seed
    // produces. An aligned particle also spins with the orbit, to stay in line with its turning
    // path.
    particles_.push_back({.birth = time,
                          .life = pick(def.life),
                          .source = source,
                          .start = inBox + direction * pick(def.radius),
                          .velocity = direction * pick(def.speed),
                          .rotation = pick(def.rotation) + (def.align ? heading : 0),
                          .spin = pick(def.spin) + (def.align ? def.orbit : 0),
                          .scale = pick(def.scale)});
}

void ParticleStream::buryDead(double time) {
    std::erase_if(particles_, [time](const Particle& particle) { return particle.birth + particle.life <= time; });
}

Vec2 ParticleStream::placeAt(const Particle& particle, float age) const {
    const EmitterDef& def = *def_;
    // The distance covered per unit of starting speed, as drag wears the speed down: with a drag
    // of 2 it is 0.43 after one second and never passes 0.5. Without drag the formula would be 0 /
    // 0, hence the separate case.
    const float coasted = def.drag == 0 ? age : (1 - std::exp(-def.drag * age)) / def.drag;
    Vec2 place = particle.start + particle.velocity * coasted;
    // The orbit turns start and flight about the emitter's centre. Offset and gravity are added
    // afterwards, so they keep their direction.
    if (def.orbit != 0)
        place = turnedBy(def.orbit * age)(place);
    return def.offset + place + def.gravity * (age * age / 2);
}

Paint ParticleStream::paintAt(float progress, const Paint& tint) const {
    const EmitterDef& def = *def_;
    const auto mixed = [&](std::size_t i) {
        return std::clamp(def.startColor[i] + (def.endColor[i] - def.startColor[i]) * progress, 0.0f, 1.0f);
    };
    const auto channel = [&](std::size_t i, float full) { return static_cast<std::uint8_t>(mixed(i) * full); };
    // With a `fadeIn` of 0.2, a particle at 0.05 of its life has a quarter of its opacity.
    const float risen = progress < def.fadeIn ? progress / def.fadeIn : 1;
    return {{channel(0, tint.color.r), channel(1, tint.color.g), channel(2, tint.color.b)},
            mixed(3) * risen * tint.opacity,
            def.additive ? Blend::Additive : Blend::Normal};
}

void ParticleStream::draw(Canvas& canvas, double now, const Affine& toScene, const Affine& carrierToScene,
                          const Paint& tint) const {
    const EmitterDef& def = *def_;
    if (!def.frame.texture)
        return;
    const float aspect = def.frame.size.height / def.frame.size.width;
    // How far from its middle a particle of width 1 can reach in the scene, however it is turned.
    const Size stretch = toScene.bounds({{}, {1, 1}}).size;
    // Half the diagonal of the picture at width 1, times the scene's stretch: an aspect of 0.5 at
    // a scale of 2 gives 1.12 each way.
    const Vec2 unitReach = Vec2{stretch.width, stretch.height} * (Vec2{1, aspect}.length() / 2);
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(now - particle.birth);
        const float progress = age / particle.life;
        const float width = (def.startSize + (def.endSize - def.startSize) * progress) * particle.scale;
        const Size size{width, width * aspect};

        const Vec2 source = carrierToScene(particle.source);
        // Turn and scale come from the system, but the origin is the particle's own source, so
        // particles already born stay behind when the system moves within its carrier.
        const Affine fromSource{toScene.a, toScene.b, toScene.c, toScene.d, source.x, source.y};
        const Vec2 place = placeAt(particle, age);

        // A level is several screens high, so most of its particles are out of sight.
        const Vec2 reach = unitReach * std::abs(width);
        if (!canvas.shows({fromSource(place) - reach, {2 * reach.x, 2 * reach.y}}))
            continue;

        Affine local = turnedBy(particle.rotation + particle.spin * age);
        // Shifts the turned picture so that its middle, not its corner, lies on `place`.
        const Vec2 corner = place - local(size.centre());
        local.tx = corner.x;
        local.ty = corner.y;
        canvas.drawFrame(def.frame, size, fromSource * local, paintAt(progress, tint));
    }
}

} // namespace engine
