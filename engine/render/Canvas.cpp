#include "engine/render/Canvas.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<Vec2, 4> wholeFrame{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
/// Bilinear filtering skips no texel until a pixel spans more than two.
constexpr float mostTexelsPerPixel = 2.1f;
/// Beyond this the neighbouring frames of a sheet would run together.
constexpr int mostHalvings = 2;

Pixel premultiplied(const Paint& paint) {
    const float share = std::clamp(paint.opacity / 255, 0.0f, 1.0f);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far quicker than lround
    const auto scaled = [share](float channel) { return static_cast<std::uint8_t>(channel * share + 0.5f); };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            scaled(paint.blend == Blend::Additive ? 0 : 255)};
}

} // namespace

Canvas::Canvas() {
    reset(view().frameSize());
}

void Canvas::reset(Size output) {
    const Rect visible = view().visibleArea();
    pixelsPerPoint_ = std::max(output.width / visible.size.width, output.height / visible.size.height);
    clips_.assign(1, visible);
    commands_.clear();
    vertices_.clear();
}

void Canvas::drawFrame(const SpriteFrame& frame, Size size, const Affine& toScene, const Paint& paint) {
    drawPart(frame, size, wholeFrame, toScene, paint);
}

void Canvas::drawPart(const SpriteFrame& frame, Size size, std::span<const Vec2> corners, const Affine& toScene,
                      const Paint& paint) {
    const Pixel color = premultiplied(paint);
    if (!frame.texture || color == Pixel{} || !shows(toScene.bounds({{}, size})))
        return;
    polygon_.clear();
    for (const Vec2 corner : corners) {
        const Vec2 texel{corner.x * frame.pixels.size.width, (1 - corner.y) * frame.pixels.size.height};
        polygon_.push_back(
            {toScene({corner.x * size.width, corner.y * size.height}), color, frame.pixels.origin + texel});
    }
    cutPolygon(&Vertex::texel, frame.kept.size.width > 0 ? frame.kept : Rect{{}, frame.texture->size});
    addPolygon(frame.texture, halvingsFor(frame, size, toScene));
}

void Canvas::fillRect(Size size, const Affine& toScene, const Paint& paint) {
    const Pixel color = premultiplied(paint);
    if (color == Pixel{})
        return;
    polygon_.clear();
    for (const Vec2 corner : wholeFrame)
        polygon_.push_back({toScene({corner.x * size.width, corner.y * size.height}), color});
    addPolygon(nullptr, 0);
}

void Canvas::drawLine(Vec2 from, Vec2 to, float width, const Paint& paint) {
    const float length = distance(from, to);
    if (length == 0)
        return;
    const Vec2 along = (to - from) / length;
    const Vec2 across{-along.y, along.x};
    const Vec2 corner = from - across * (width / 2);
    fillRect({length, width}, {along.x, along.y, across.x, across.y, corner.x, corner.y}, paint);
}

void Canvas::pushClip(const Rect& sceneRect) {
    const Rect& outer = clips_.back();
    const Vec2 low{std::max(outer.left(), sceneRect.left()), std::max(outer.bottom(), sceneRect.bottom())};
    const Vec2 high{std::min(outer.right(), sceneRect.right()), std::min(outer.top(), sceneRect.top())};
    clips_.push_back({low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}});
}

void Canvas::popClip() {
    clips_.pop_back();
}

void Canvas::beginGroup() {
    commands_.push_back({.kind = DrawCommand::Kind::BeginGroup});
}

void Canvas::endGroup(float opacity) {
    commands_.push_back({.kind = DrawCommand::Kind::EndGroup, .opacity = std::clamp(opacity, 0.0f, 255.0f)});
}

float Canvas::pixelsPerUnit(const Affine& toScene) const {
    return pixelsPerPoint_ * std::max(Vec2{toScene.a, toScene.b}.length(), Vec2{toScene.c, toScene.d}.length());
}

int Canvas::halvingsFor(const SpriteFrame& frame, Size size, const Affine& toScene) const {
    const Affine texelToUnit{.a = size.width / frame.pixels.size.width, .d = size.height / frame.pixels.size.height};
    float texelsPerPixel = 1 / pixelsPerUnit(toScene * texelToUnit);
    int halvings = 0;
    for (; texelsPerPixel > mostTexelsPerPixel && halvings < mostHalvings; ++halvings)
        texelsPerPixel /= 2;
    return halvings;
}

void Canvas::cutPolygon(Vec2 Vertex::*space, const Rect& bounds) {
    if (std::ranges::all_of(polygon_, [&](const Vertex& vertex) { return bounds.contains(vertex.*space); }))
        return;

    const auto keepWhere = [&](auto depthOf) {
        scratch_.clear();
        for (std::size_t i = 0; i < polygon_.size(); ++i) {
            const Vertex& from = polygon_[i];
            const Vertex& to = polygon_[(i + 1) % polygon_.size()];
            const float fromDepth = depthOf(from.*space);
            const float toDepth = depthOf(to.*space);
            if (fromDepth >= 0)
                scratch_.push_back(from);
            if (fromDepth * toDepth < 0) {
                const float share = fromDepth / (fromDepth - toDepth);
                scratch_.push_back({from.position + (to.position - from.position) * share, from.color,
                                    from.texel + (to.texel - from.texel) * share});
            }
        }
        polygon_.swap(scratch_);
    };
    keepWhere([&](Vec2 p) { return p.x - bounds.left(); });
    keepWhere([&](Vec2 p) { return bounds.right() - p.x; });
    keepWhere([&](Vec2 p) { return p.y - bounds.bottom(); });
    keepWhere([&](Vec2 p) { return bounds.top() - p.y; });
}

void Canvas::addPolygon(const Texture* texture, int halvings) {
    // Cutting the geometry, where a scissor would do, keeps clipped content in the same batch as the rest.
    cutPolygon(&Vertex::position, clips_.back());
    if (polygon_.size() < 3)
        return;

    const bool continues = !commands_.empty() && commands_.back().kind == DrawCommand::Kind::Triangles &&
                           commands_.back().texture == texture && commands_.back().halvings == halvings;
    if (!continues)
        commands_.push_back({.texture = texture, .halvings = halvings});
    for (std::size_t i = 2; i < polygon_.size(); ++i) {
        vertices_.insert(vertices_.end(), {polygon_[0], polygon_[i - 1], polygon_[i]});
        commands_.back().vertexCount += 3;
    }
}

} // namespace engine
