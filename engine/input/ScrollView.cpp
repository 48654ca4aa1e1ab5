#include "engine/input/ScrollView.h"

namespace engine {

ScrollView::ScrollView(Size viewSize, float contentHeight)
    : content_(add<SlidingLayer>(Size{viewSize.width, contentHeight}, Rect{{}, viewSize})) {
    setSize(viewSize);
    clipChildren();
}

} // namespace engine
