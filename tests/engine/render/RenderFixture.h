#pragma once

#include "engine/Engine.h"
#include "engine/render/Png.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ',' << +pixel.g << ',' << +pixel.b << ',' << +pixel.a;
}

/// An empty scene of 100 x 100 points, one pixel each, over a folder of assets that the test writes itself.
class RenderFixture : public testing::Test {
protected:
    static constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
    static constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

    RenderFixture() {
        view().setDesignResolution({100, 100}, FitPolicy::NoBorder);
        auto layer = std::make_unique<Layer>();
        scene = layer.get();
        director().replaceScene(std::move(layer));
    }

    void writePicture(const std::string& name, const Image& image) const {
        std::filesystem::create_directories((folder / name).parent_path());
        ASSERT_TRUE(savePng(image, folder / name));
    }
    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream(folder / name) << content;
    }

    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            director().tick();
    }
    /// The pixel whose bottom-left corner is that scene point.
    static Pixel seenAt(int x, int y) { return Screenshot::take().image.at(x, 99 - y); }

    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path();
    Engine engine{{.frame = {100, 100}, .resources = folder}};
    Layer* scene = nullptr;
};

} // namespace engine
