#include "engine/render/Renderer.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {
namespace {

Affine fitting(const Rect& area, Size output) {
    const float scaleX = output.width / area.size.width;
    const float scaleY = output.height / area.size.height;
    return {scaleX, 0, 0, -scaleY, -area.left() * scaleX, area.top() * scaleY};
}

} // namespace

Renderer::Renderer(RenderDevice& device) : device_(device), textures_(device) {
    canvas_.useCoverage(&textures_);
}

int Renderer::drawFrame() {
    layOut();
    // What a large picture hides is known only from its pixels. One that is new is decoded before anything is
    // uploaded, and the frame laid out again knowing it, so that what it hides is neither uploaded nor drawn: a
    // level's first frame lies under its title card.
    if (textures_.decodeNewLarge())
        layOut();

    const Affine sceneToOutput = fitting(canvas_.visibleArea(), device_.outputSize());
    std::span<const Vertex> vertices = canvas_.vertices();
    drawCalls_ = 0;
    pixelsFilled_ = 0;
    const Size output = device_.outputSize();
    device_.beginFrame();
    for (const DrawCommand& command : canvas_.commands()) {
        switch (command.kind) {
        case DrawCommand::Kind::Triangles:
            addTriangles(command, vertices.first(command.vertexCount), sceneToOutput);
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
            ++drawCalls_;
            break;
        }
    }
    flush();
    textures_.endFrame();
    outputsFilled_ = output.width * output.height > 0 ? pixelsFilled_ / (output.width * output.height) : 0;
    return drawCalls_;
}

void Renderer::layOut() {
    canvas_.reset(device_.outputSize());
    director().draw(canvas_);
    for (const DrawCommand& command : canvas_.commands())
        textures_.expect(command.texture, command.halvings);
}

void Renderer::addTriangles(const DrawCommand& command, std::span<const Vertex> vertices, const Affine& sceneToOutput) {
    const auto [holder, texelToShare] = textures_.place(command.texture, command.halvings);
    if (!holder)
        return;
    if (holder != batchTexture_ || command.opaque != batchOpaque_)
        flush();
    batchTexture_ = holder;
    batchOpaque_ = command.opaque;
    for (const Vertex& vertex : vertices) {
        // SDL refuses a whole batch if rounding leaves one texel a hair outside its texture.
        const Vec2 share = texelToShare(vertex.texel);
        batch_.push_back({sceneToOutput(vertex.position),
                          vertex.color,
                          {std::clamp(share.x, 0.0f, 1.0f), std::clamp(share.y, 0.0f, 1.0f)}});
    }
}

void Renderer::flush() {
    if (batch_.empty())
        return;
    if (batchOpaque_)
        device_.drawOpaque(*batchTexture_, batch_);
    else
        device_.draw(*batchTexture_, batch_);
    for (std::size_t i = 0; i + 2 < batch_.size(); i += 3) {
        const Vec2 a = batch_[i].position, b = batch_[i + 1].position, c = batch_[i + 2].position;
        pixelsFilled_ += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    batch_.clear();
    ++drawCalls_;
}

} // namespace engine
