#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// A node that shows one picture or frame, anchored at its centre and as large as that picture.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view file);
    explicit Sprite(const SpriteFrame& frame);

    const SpriteFrame& frame() const { return frame_; }
    /// Shows the frame and takes its size.
    Sprite& setFrame(const SpriteFrame& frame);
    Sprite& setBlend(Blend blend) { return blend_ = blend, *this; }

protected:
    void draw(Canvas& canvas, const Affine& toScene, float opacity) const override;

private:
    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
};

} // namespace engine
