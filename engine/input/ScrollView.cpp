#include "engine/input/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView::ScrollView(Size viewSize, float contentHeight)
    : content_(add<SlidingLayer>(Size{viewSize.width, contentHeight}, Rect{{}, viewSize})) {
    setSize(viewSize);
    clipChildren();
}

float ScrollView::edgeRoom(float viewHeight, float rowHeight, float pitch) {
    const float whole = std::max(1.0f, std::floor((viewHeight - rowHeight) / pitch) + 1);
    const float least = std::max(0.0f, viewHeight - whole * pitch);  // so the next row starts beyond the far edge
    const float most = viewHeight - (whole - 1) * pitch - rowHeight; // so the last whole row ends at the far edge
    return std::max(0.0f, (least + most) / 2);
}

} // namespace engine
