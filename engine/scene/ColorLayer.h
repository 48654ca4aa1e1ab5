#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, float opacity);

protected:
    void draw(Canvas& canvas, const Affine& toScene, float opacity) const override;
};

} // namespace engine
