// Places a particle effect in the scene and moves it only as it is drawn, seeded by where and when it started, so that
// effects never touch the game's random numbers and shots come out the same.

#include "engine/scene/ParticleSystem.h"

#include "engine/Clock.h"
#include "engine/render/Assets.h"
#include "engine/render/ParticleStream.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParallaxNode.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view removalTimer = "particles done";
/// A system that moved further than this between two frames jumped, and leaves no trail along the way.
constexpr float longestStride = 150;

/// Systems of one kind should not flicker in step, yet a screenshot should come out the same every time.
unsigned seedFor(Vec2 place, std::int64_t tick, std::size_t emitter) {
    std::seed_seq mixer{std::lround(place.x), std::lround(place.y), static_cast<long>(tick),
                        static_cast<long>(emitter)};
    std::array<unsigned, 1> seed{};
    mixer.generate(seed.begin(), seed.end());
    return seed[0];
}

bool scrolls(const Node& node) {
    return !node.parent() || dynamic_cast<const Layer*>(&node) || dynamic_cast<const ParallaxNode*>(node.parent());
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view definition)
    : definition_(definition), def_(director().assets().particles(definition)), space_(def_.space) {}

ParticleSystem::ParticleSystem(std::string_view definition, ParticleSpace space)
    : definition_(definition), def_(director().assets().particles(definition)), space_(space) {}

ParticleSystem::~ParticleSystem() = default;

ParticleSystem& ParticleSystem::stop() {
    if (age() < stoppedAt_) {
        stoppedAt_ = age();
        scheduleRemoval();
    }
    return *this;
}

ParticleSystem& ParticleSystem::restart() {
    startTick_ = director().ticks();
    stoppedAt_ = INFINITY;
    streams_.clear();
    scheduleRemoval();
    return *this;
}

bool ParticleSystem::isActive() const {
    const double now = age();
    return now < stoppedAt_ && std::ranges::any_of(def_.emitters, [now](const EmitterDef& emitter) {
               return now <= emitter.emissionEnd();
           });
}

ParticleSystem& ParticleSystem::removeWhenDone() {
    removesItself_ = true;
    scheduleRemoval();
    return *this;
}

void ParticleSystem::onEnter() {
    startTick_ = director().ticks();
}

void ParticleSystem::onExit() {
    ageAtExit_ = static_cast<double>(director().ticks() - startTick_) / ticksPerSecond;
}

double ParticleSystem::age() const {
    return isRunning() ? static_cast<double>(director().ticks() - startTick_) / ticksPerSecond : ageAtExit_;
}

void ParticleSystem::scheduleRemoval() {
    if (!removesItself_)
        return;
    double end = 0;
    for (const EmitterDef& emitter : def_.emitters)
        end = std::max(end, std::min<double>(emitter.emissionEnd(), stoppedAt_) + emitter.longestLife());
    cancel(removalTimer);
    if (std::isfinite(end))
        after(removalTimer, static_cast<float>(std::max(0.0, end - age())), [this] { remove(); });
}

const Node& ParticleSystem::carrier() const {
    if (space_ == ParticleSpace::Grouped || !parent())
        return *this;
    const Node* node = parent();
    while (space_ == ParticleSpace::Free && !scrolls(*node))
        node = node->parent();
    return *node;
}

void ParticleSystem::draw(Canvas& canvas, const Affine& toScene, float opacity) const {
    // Composed upward, as an inverse would fail on a carrier that is scaled to nothing.
    const Node& holder = carrier();
    Vec2 source;
    for (const Node* node = this; node != &holder; node = node->parent())
        source = node->toParent()(source);

    const double now = age();
    if (streams_.empty()) {
        for (const EmitterDef& emitter : def_.emitters)
            streams_.emplace_back(emitter, seedFor(toScene({}), startTick_, streams_.size()));
        drawnAt_ = now;
        drawnFrom_ = source;
    }
    const bool jumped = distance(drawnFrom_, source) > longestStride;
    const ParticleStream::Passage passage{drawnAt_, now, jumped ? source : drawnFrom_, source};
    const Affine holderToScene = holder.toScene();
    for (ParticleStream& stream : streams_) {
        stream.advance(passage, stoppedAt_);
        stream.draw(canvas, now, toScene, holderToScene, {color(), opacity});
    }
    drawnAt_ = now;
    drawnFrom_ = source;
}

} // namespace engine
