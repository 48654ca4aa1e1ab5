// Shows part of a picture, as a bar filled from below or as a clock's sweep, for the hud's gravity dial and the exit
// gate's health.

#include "engine/scene/ProgressTimer.h"

#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr Vec2 middle{0.5f, 0.5f};

/// Where a clock's hand, `turns` past twelve, points at the edge of the unit square.
Vec2 edgeAt(float turns) {
    const Vec2 hand{std::sin(radians(360 * turns)), std::cos(radians(360 * turns))};
    return middle + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

ProgressTimer::ProgressTimer(std::string_view file, Kind kind)
    : frame_(director().assets().picture(file)), kind_(kind) {
    setAnchor(middle);
    setSize(frame_.size);
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Canvas& canvas, const Affine& toScene, float opacity) const {
    const float share = percentage_ / 100;
    const Paint paint{color(), opacity};
    if (kind_ == Kind::Bar) {
        canvas.drawPart(frame_, size(), std::array<Vec2, 4>{{{0, 0}, {1, 0}, {1, share}, {0, share}}}, toScene, paint);
        return;
    }
    // An eighth of a turn never passes a corner of the picture, so each is one triangle.
    constexpr float eighth = 0.125f;
    for (float from = 0; from < share; from += eighth) {
        const std::array wedge{middle, edgeAt(from), edgeAt(std::min(from + eighth, share))};
        canvas.drawPart(frame_, size(), wedge, toScene, paint);
    }
}

} // namespace engine
