#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// Shows a share of a picture, anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Kind {
        Radial, ///< Clockwise from twelve o'clock.
        Bar,    ///< Upward from the bottom.
    };

    ProgressTimer(std::string_view file, Kind kind);

    float percentage() const;
    /// Clamped to 0..100; it starts at 100.
    void setPercentage(float percentage);
};

} // namespace engine
