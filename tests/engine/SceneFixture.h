#pragma once

#include "engine/Engine.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {

/// A bare engine that runs an empty scene, and a trace in which callbacks note their order.
class SceneFixture : public testing::Test {
protected:
    /// Replaces the scene with an empty one.
    static Layer& runNewScene() {
        auto layer = std::make_unique<Layer>();
        Layer& result = *layer;
        director().replaceScene(std::move(layer));
        return result;
    }

    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            director().tick();
        }
    }

    Node::Callback note(const std::string& mark) {
        return [this, mark] { trace += mark; };
    }

    std::string trace;
    Engine engine{EngineDef{}};
    Layer& scene = runNewScene();
};

} // namespace engine
