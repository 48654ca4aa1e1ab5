#pragma once

#include "engine/render/ParticleDef.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ParticleStream;

/// Particles from a definition file, emitting from the moment that the node runs. They exist only for the eye:
/// they move when they are drawn, with random numbers of their own, and cost nothing otherwise.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view definition);
    ParticleSystem(std::string_view definition, ParticleSpace space);
    ~ParticleSystem() override;

    /// Stops emitting; particles in flight live on.
    ParticleSystem& stop();
    /// Starts afresh.
    ParticleSystem& restart();
    /// Whether it is emitting.
    bool isActive() const;
    /// The name of its definition file.
    const std::string& definition() const { return definition_; }
    /// For bursts: the node removes itself when its last particle has died.
    ParticleSystem& removeWhenDone();

protected:
    void onEnter() override;
    void onExit() override;
    void draw(Canvas& canvas, const Affine& toScene, float opacity) const override;

private:
    /// Seconds since the start.
    double age() const;
    /// The node whose movement particles follow once they are born.
    const Node& carrier() const;
    void scheduleRemoval();

    std::string definition_;
    const ParticleDef& def_;
    ParticleSpace space_;
    std::int64_t startTick_ = 0;
    double stoppedAt_ = INFINITY; ///< An age.
    /// Where it stood when it left the running scene: a scene that fades out is still drawn, as it stood.
    double ageAtExit_ = 0;
    bool removesItself_ = false;

    // Only drawing touches these.
    mutable std::vector<ParticleStream> streams_;
    mutable double drawnAt_ = 0;
    mutable Vec2 drawnFrom_;
};

} // namespace engine
