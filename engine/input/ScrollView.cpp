// A clipped window onto a sliding layer, for the store's and the star map's lists that are taller than the screen.

#include "engine/input/ScrollView.h"

namespace engine {

ScrollView::ScrollView(Size viewSize, float contentHeight)
    : content_(add<SlidingLayer>(Size{viewSize.width, contentHeight}, Rect{{}, viewSize})) {
    setSize(viewSize);
    clipChildren();
}

} // namespace engine
