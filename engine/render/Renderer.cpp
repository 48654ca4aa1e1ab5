#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

/// Of the triangles, in output pixels.
double areaOf(std::span<const Vertex> triangles) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

Affine fitting(const Rect& area, Size output) {
    const float scaleX = output.width / area.size.width;
    const float scaleY = output.height / area.size.height;
    return {scaleX, 0, 0, -scaleY, -area.left() * scaleX, area.top() * scaleY};
}

/// Stands for laying a flattened group over the rest, in the fill by picture.
const Texture* grouped() {
    static const Texture group{.name = "group"};
    return &group;
}

} // namespace

Renderer::Renderer(RenderDevice& device) : device_(device), textures_(device) {}

int Renderer::drawFrame() {
    // What a picture hides is known from its file, so what lies under a title card is left out of a level's first
    // frame as of every other, and is neither uploaded nor drawn.
    canvas_.useTradeOffs(device_.fillTradeOffs());
    canvas_.reset(device_.outputSize());
    director().draw(canvas_);
    drawn_.clear();
    for (const DrawCommand& command : canvas_.commands())
        if (command.kind == DrawCommand::Kind::Triangles)
            drawn_.push_back({command.texture, command.halvings});
    if (std::exchange(foresightsSeen_, director().foresights()) != director().foresights())
        textures_.foresee(director().foreseen());
    textures_.beginFrame(drawn_, canvas_.hidden());

    device_.beginFrame();
    // Every texture of the frame reaches the device before anything is drawn from it. A driver that draws later would
    // otherwise have to finish the part of the frame before each upload, and may hold on to what that part drew.
    placements_.clear();
    for (const TextureUse& use : drawn_)
        placements_.push_back(textures_.place(use.texture, use.halvings));

    const Affine sceneToOutput = fitting(canvas_.visibleArea(), device_.outputSize());
    std::span<const Vertex> vertices = canvas_.vertices();
    auto placement = placements_.begin();
    drawCalls_ = 0;
    pixelsFilled_ = 0;
    pixelsByPicture_.clear();
    const Size output = device_.outputSize();
    for (const DrawCommand& command : canvas_.commands()) {
        switch (command.kind) {
        case DrawCommand::Kind::Triangles:
            addTriangles(*placement++, command, vertices.first(command.vertexCount), sceneToOutput);
            vertices = vertices.subspan(command.vertexCount);
            break;
        case DrawCommand::Kind::BeginGroup:
            flush();
            device_.beginGroup();
            break;
        case DrawCommand::Kind::EndGroup:
            flush();
            device_.endGroup(command.opacity);
            pixelsFilled_ += output.width * output.height;
            pixelsByPicture_[{grouped(), FillBlend::Blended}] += output.width * output.height;
            ++drawCalls_;
            break;
        }
    }
    flush();
    textures_.endFrame();
    outputsFilled_ = output.width * output.height > 0 ? pixelsFilled_ / (output.width * output.height) : 0;
    return drawCalls_;
}

void Renderer::addTriangles(const TextureCache::Placement& placement, const DrawCommand& command,
                            std::span<const Vertex> vertices, const Affine& sceneToOutput) {
    const auto [holder, texelToShare] = placement;
    if (!holder)
        return;
    if (holder != batchTexture_ || command.opaque != batchOpaque_)
        flush();
    batchTexture_ = holder;
    batchOpaque_ = command.opaque;
    const std::size_t first = batch_.size();
    for (const Vertex& vertex : vertices) {
        // SDL refuses a whole batch if rounding leaves one texel a hair outside its texture.
        const Vec2 share = texelToShare(vertex.texel);
        batch_.push_back({sceneToOutput(vertex.position),
                          vertex.color,
                          {std::clamp(share.x, 0.0f, 1.0f), std::clamp(share.y, 0.0f, 1.0f)}});
    }
    // Premultiplied colour with no alpha adds light. Pictures drawn both ways share a command.
    std::array<double, 3> areas{};
    for (std::size_t i = first; i + 2 < batch_.size(); i += 3) {
        const FillBlend blend = command.opaque           ? FillBlend::Opaque
                                : batch_[i].color.a == 0 ? FillBlend::Additive
                                                         : FillBlend::Blended;
        areas[static_cast<std::size_t>(blend)] += areaOf(std::span(batch_).subspan(i, 3));
    }
    for (std::size_t blend = 0; blend < areas.size(); ++blend) {
        pixelsFilled_ += areas[blend];
        if (areas[blend] > 0)
            pixelsByPicture_[{command.texture, static_cast<FillBlend>(blend)}] += areas[blend];
    }
}

std::vector<Renderer::Fill> Renderer::fillByPicture() const {
    const Size output = device_.outputSize();
    const double window = output.width * output.height;
    std::vector<Fill> fills;
    for (const auto& [key, pixels] : pixelsByPicture_) {
        const auto [texture, blend] = key;
        fills.push_back({texture ? texture->name : "plain",
                         std::array{"opaque", "blended", "additive"}[static_cast<std::size_t>(blend)],
                         window > 0 ? pixels / window : 0});
    }
    std::ranges::stable_sort(fills, std::ranges::greater{}, &Fill::outputs);
    return fills;
}

void Renderer::flush() {
    if (batch_.empty())
        return;
    if (batchOpaque_)
        device_.drawOpaque(*batchTexture_, batch_);
    else
        device_.draw(*batchTexture_, batch_);
    batch_.clear();
    ++drawCalls_;
}

} // namespace engine
