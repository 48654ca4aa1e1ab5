#pragma once

#include "AppDelegate.h"
#include "Game.h"
#include "SceneSearch.h"
#include "app/Utils.h"
#include "engine/Random.h"
#include "support/RecordingAudioDevice.h"
#include "support/RecordingBridge.h"

#include <gtest/gtest.h>

namespace game {

/// A freshly installed game with no window, sound or save file, and no scene yet.
/// Every test fails if an asset turned out missing or broken while it ran.
class GameTest : public testing::Test {
protected:
    GameTest() { restart(); }

    void TearDown() override {
        for (const std::string& name : assets().faulty())
            ADD_FAILURE() << "faulty asset: " << name;
    }

    /// Starts the game over, as a new process would.
    void restart(Size frame = {960, 1440}, const std::filesystem::path& saveDirectory = {}) {
        restartEngine(frame, saveDirectory);
        AppDelegate().prepare();
    }

    /// The same, up to where the host hands over to the game.
    void restartEngine(Size frame, const std::filesystem::path& saveDirectory) {
        if (engine_)
            TearDown();
        engine_.reset();
        playedEffects.clear();
        hostCalls.clear();
        resetRandom();
        Utils::reset();
        engine_.emplace(EngineDef{.frame = frame,
                                  .resources = RESOURCES_DIR,
                                  .saveDirectory = saveDirectory,
                                  .audioDevice = std::make_unique<RecordingAudioDevice>(playedEffects),
                                  .bridge = std::make_unique<RecordingBridge>(hostCalls)});
    }

    template <class T, class... Args>
    T& open(Args&&... args) {
        auto scene = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *scene;
        director().replaceScene(std::move(scene));
        return result;
    }

    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            director().tick();
    }
    static void wait(float seconds) { tick(ticksIn(seconds)); }

    /// Taps the middle of a node, where it is drawn.
    static void tap(const Node& node) { input().tap(sim::middleOf(node)); }

    /// Every node of a type in the running scene, the scene itself included.
    template <class T>
    static std::vector<T*> findAll(Node* root = director().scene()) {
        return sim::findAll<T>(*root);
    }

    /// The first of them, or null.
    template <class T>
    static T* find() {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The file names of the effects played so far, in order.
    std::vector<std::string> playedEffects;
    /// The events reported and the addresses opened so far, in order.
    std::vector<std::string> hostCalls;

private:
    std::optional<Engine> engine_;
};

} // namespace game
