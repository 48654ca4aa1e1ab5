#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace sim {

/// The game's renderer on a device that does nothing. It walks the scene, decodes pictures and builds batches as it
/// would for a window of 640 x 960, so what is left out is exactly the graphics driver's share.
class BlindRenderer : private engine::RenderDevice {
public:
    /// Returns the number of draw calls that it took.
    int drawFrame(const engine::FrameSource& source) { return renderer_.drawFrame(source); }
    /// The last frame's fill, in windows: the same count whatever the machine's load.
    double outputsFilled() const { return renderer_.outputsFilled(); }

private:
    struct NoTexture : engine::DeviceTexture {
        void write(const engine::Image&, int, int) override {}
    };

    std::unique_ptr<engine::DeviceTexture> createTexture(int, int) override { return std::make_unique<NoTexture>(); }
    engine::RenderTarget createTarget(engine::Size atLeast) override {
        return {std::make_unique<NoTexture>(), atLeast};
    }
    engine::Size outputSize() const override { return {640, 960}; }
    /// As the window whose frames the processor fills, whose share it measures.
    engine::FillTradeOffs fillTradeOffs() const override { return engine::FillTradeOffs::ofSoftware(); }
    void beginFrame() override {}
    void draw(const engine::DeviceTexture&, std::span<const engine::Vertex>) override {}
    void beginGroup() override {}
    void endGroup(float) override {}
    void beginTarget(engine::DeviceTexture&, engine::Size) override {}
    void endTarget() override {}
    void clear(const engine::Rect&, engine::Pixel) override {}

    engine::Renderer renderer_{*this, engine::assets()};
};

} // namespace sim
