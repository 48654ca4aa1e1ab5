#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// What particles that have been born go on following.
enum class ParticleSpace {
    Free,     ///< Nothing that the system's own movement through the scene does: they leave a trail.
    Relative, ///< The system's parent, but not the system's own position.
    Grouped,  ///< The system.
};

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
    /// For bursts: the node removes itself when its last particle has died.
    ParticleSystem& removeWhenDone();
};

} // namespace engine
