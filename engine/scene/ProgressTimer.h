#pragma once

#include "engine/render/SpriteFrame.h"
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

    const SpriteFrame& frame() const { return frame_; }
    float percentage() const { return percentage_; }
    /// Clamped to 0..100; it starts at 100.
    void setPercentage(float percentage);

protected:
    void draw(Canvas& canvas, const Affine& toScene, float opacity) const override;

private:
    SpriteFrame frame_;
    Kind kind_;
    float percentage_ = 100;
};

} // namespace engine
