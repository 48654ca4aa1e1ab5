// A window-sized field of one colour, the simplest layer that draws, for a backdrop that needs no picture.

#include "engine/scene/ColorLayer.h"

#include "engine/render/Canvas.h"

namespace engine {

ColorLayer::ColorLayer(Color color, float opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Canvas& canvas, const Affine& toScene, float opacity) const {
    canvas.fillRect(size(), toScene, {color(), opacity});
}

} // namespace engine
