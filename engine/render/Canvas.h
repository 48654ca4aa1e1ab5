#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

enum class Blend { Normal, Additive };

struct Paint {
    Color color;
    float opacity = 255;
    Blend blend = Blend::Normal;
};

/// Collects one frame's triangles, in scene points, into as few batches as their order allows.
/// What lies outside the visible area is dropped. It knows no graphics library; a renderer submits the result.
class Canvas {
public:
    /// Draws `frame` over the rectangle from (0, 0) to `size`, mapped by `toScene`.
    void drawFrame(const SpriteFrame& frame, Size size, const Affine& toScene, const Paint& paint);
    void fillRect(Size size, const Affine& toScene, const Paint& paint);
    void drawLine(Vec2 from, Vec2 to, float width, const Paint& paint);

    /// What is drawn between the two calls is cut to `sceneRect`.
    void pushClip(const Rect& sceneRect);
    void popClip();

    /// What is drawn between the two calls is flattened, then laid over the rest with `opacity` (0 to 255).
    void beginGroup();
    void endGroup(float opacity);
};

} // namespace engine
