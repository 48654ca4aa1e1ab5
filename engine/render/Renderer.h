#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Draws the running scene on a device, joining all neighbouring triangles that one device texture can serve.
/// It must outlive neither the device nor the engine.
class Renderer {
public:
    explicit Renderer(RenderDevice& device);

    /// Returns the number of draw calls that it took.
    int drawFrame();
    /// What the last frame cost in pictures, for telling why it was slow.
    const TextureCache::Work& work() const { return textures_.work(); }
    std::pair<int, int> atlasSize() const { return textures_.atlasSize(); }
    /// How many times over the last frame covered its output, counting every triangle and flattened group.
    double outputsFilled() const { return outputsFilled_; }

    /// What one picture filled of the last frame, drawn one way.
    struct Fill {
        std::string picture; ///< "plain" for untextured shapes, "group" for laying a flattened group.
        std::string blend;   ///< "opaque", "blended" or "additive".
        double outputs = 0;  ///< As in `outputsFilled`.
    };
    /// The last frame's fill, largest first. It adds up to `outputsFilled`.
    std::vector<Fill> fillByPicture() const;

private:
    void addTriangles(const TextureCache::Placement& placement, const DrawCommand& command,
                      std::span<const Vertex> vertices, const Affine& sceneToOutput);
    void flush();

    RenderDevice& device_;
    TextureCache textures_;
    Canvas canvas_;
    std::vector<TextureUse> drawn_;                   ///< By the frame's triangles, in order.
    std::vector<TextureCache::Placement> placements_; ///< Of the same.
    std::vector<Vertex> batch_;
    const DeviceTexture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    int drawCalls_ = 0;
    int foresightsSeen_ = 0;
    double pixelsFilled_ = 0;
    double outputsFilled_ = 0;
    enum class FillBlend { Opaque, Blended, Additive };
    std::map<std::pair<const Texture*, FillBlend>, double> pixelsByPicture_;
};

} // namespace engine
