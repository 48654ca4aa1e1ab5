// A level names ahead every picture its opening and its end panel will show, so that its atlas is made once before
// the first frame and no frame of the pan or the panel stalls to decode and upload again.

#include "objects/ForeseenPictures.h"
#include "engine/input/MenuItem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBudgets.h"
#include "engine/render/fill/SoftwareDevice.h"
#include "hud/HudLayer.h"
#include "support/LevelTest.h"
#include "tutorial/FirstTutorial.h"

namespace game {
namespace {

using ForeseenPictures = LevelTest;

// A coin is drawn with its star until its first tick and then spins through its sheet, and a button draws its own
// picture with no sprite: unforeseen, either grew the atlas in play.
TEST_F(ForeseenPictures, ALevelForeseesItsCoinsSheetsAndItsButtons) {
    ASSERT_TRUE(openLevel(5));
    const auto& foreseen = director().foreseen().pictures;
    const auto foresees = [&](const engine::Texture* texture) {
        return std::ranges::find(foreseen, engine::TextureUse{texture}) != foreseen.end();
    };
    for (const Coin::Kind kind : {Coin::Kind::Gold, Coin::Kind::Red})
        EXPECT_TRUE(foresees(Coin::starsAnimation(kind).frames.front().texture));
    const auto* button = find<engine::MenuItem>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(foresees(button->normalFrame().texture));
}

// A large picture decoded and uploaded whole on a frame of the pan makes that frame late, so a level names all that
// its opening shows after its first frame, title cards and pan, as the frames draw them: halved where they are drawn
// small, on a small window as on a large one, and the fall's own pan too, and a pan that waits for its tutorial to be
// closed, with its banner (61, 83). What the first frame draws, it loads itself.
TEST_F(ForeseenPictures, ALevelForeseesTheLargePicturesOfItsOpeningAsTheyAreDrawn) {
    const engine::TextureBudgets budgets;
    const auto isLarge = [&](const engine::TextureUse& use) {
        return use.texture->decodesOnAnyThread && !budgets.belongsInAtlas(use.texture->sizeHalved(use.halvings));
    };
    for (const Size frame : {Size{640, 960}, Size{960, 1440}}) {
        restart(frame);
        for (const int number : {5, 61, 83, 156, 160, 230}) {
            SCOPED_TRACE(testing::Message() << number << " at " << frame.width << "x" << frame.height);
            ASSERT_TRUE(openLevel(number));
            tick();
            const std::vector<engine::TextureUse> soon = director().foreseen().soon;
            std::vector<engine::TextureUse> firstFrame;
            std::string unforeseen;
            engine::Canvas canvas(view());
            for (int ticks = 0; ticks < 10 * ticksPerSecond; ++ticks, tick()) {
                canvas.reset(view().frameSize(), view().visibleArea());
                director().draw(canvas);
                for (const engine::DrawCommand& command : canvas.commands()) {
                    const engine::TextureUse use{command.texture, command.halvings};
                    if (command.kind != engine::DrawCommand::Kind::Triangles || !use.texture || !isLarge(use) ||
                        unforeseen.find(use.texture->name) != std::string::npos)
                        continue;
                    if (ticks == 0)
                        firstFrame.push_back(use);
                    else if (std::ranges::find(firstFrame, use) == firstFrame.end() &&
                             std::ranges::find(soon, use) == soon.end())
                        unforeseen += use.texture->name + " halved " + std::to_string(use.halvings) + " times, " +
                                      std::to_string(ticks) + " ticks in; ";
                }
                if (auto* tutorial = find<FirstTutorial>(); tutorial && ticks == ticksPerSecond)
                    tap(tutorial->okButton());
            }
            EXPECT_EQ(unforeseen, "");
            EXPECT_EQ(find<FirstTutorial>(), nullptr);
        }
    }
}

// The atlas is sized before a level's first frame for what the level foresees, with room to spare for what it does
// not. Where a picture that it draws finds no room, the atlas is made anew, and every picture in it decoded again on
// one frame: a particle drawn halved as it shrank took the room kept for its whole, which the next one then wanted
// (124); a hole drawn at 0.4 of a picture too large for the atlas was not foreseen for it (123).
TEST_F(ForeseenPictures, ALevelsAtlasIsMadeOnceBeforeItsFirstFrame) {
    for (const int number : {124, 46, 123}) {
        SCOPED_TRACE(number);
        restart({960, 1440});
        assets().setSharperFolder("large");
        ASSERT_TRUE(openLevel(number));
        engine::SoftwareDevice device(960, 1440);
        engine::Renderer renderer(device, assets());
        int remade = 0;
        for (int frame = 0; frame < 4 * ticksPerSecond; ++frame, tick()) {
            renderer.drawFrame(director());
            remade += frame > 0 && renderer.work().atlasRemade;
        }
        EXPECT_EQ(remade, 0);
    }
}

// A level left alone ends in a lost run, and its overlay then shows the game-over panel, which is made only then:
// unforeseen, its pictures found no room in the atlas, which was made anew on that frame with every picture in it
// decoded and uploaded again, a frame of 42-50 ms on two cores (33, some 21 s in). With room kept, the overlay's
// large pictures, which stand alone, were still decoded on that frame.
TEST_F(ForeseenPictures, APanelThatEndsARunFindsRoomInTheAtlas) {
    for (const Size frame : {Size{640, 960}, Size{960, 1440}}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        restart(frame);
        if (frame.width > 640)
            assets().setSharperFolder("large");
        ASSERT_TRUE(openLevel(33));
        engine::SoftwareDevice device(static_cast<int>(frame.width), static_cast<int>(frame.height));
        engine::Renderer renderer(device, assets());
        // The run is left to end by itself, every frame drawn, as the window draws them.
        const auto* overlay = find<HudLayer>();
        ASSERT_NE(overlay, nullptr);
        for (int ticks = 0; overlay->showing() != HudLayer::Showing::GameOver && ticks < 60 * ticksPerSecond;
             ++ticks, tick())
            renderer.drawFrame(director());
        ASSERT_EQ(overlay->showing(), HudLayer::Showing::GameOver);
        for (int after = 0; after < 10; ++after, tick()) {
            renderer.drawFrame(director());
            EXPECT_FALSE(renderer.work().atlasRemade) << after << " frames after the panel showed";
            // Those too large for the atlas stand alone, and are decoded ahead only as what shows soon.
            EXPECT_LE(renderer.work().largestPixels, engine::TextureBudgets{}.largestInAtlas)
                << after << " frames after the panel showed, " << renderer.work().largest->name << " was decoded";
        }
    }
}

// A scene drawn along its pan before its first frame must leave nothing behind: not where its stage stands, nor where
// its particles were first drawn, which seeds them, though the first frame draws them a tick into the pan.
TEST_F(ForeseenPictures, DrawingASceneAlongItsPanLeavesItsFramesAsTheyWere) {
    const auto framesOf = [&](bool drawnAlongThePan) {
        restart({640, 960});
        Node& stage = open<Node>().add<Node>();
        stage.add<engine::ParticleSystem>("shiningstar_anim.plist").setPosition({320, 1800});
        stage.setY(-1500).run(act::moveTo(1, {}));
        if (drawnAlongThePan)
            picturesAlongThePan(stage, 0);
        EXPECT_EQ(stage.y(), -1500);
        std::vector<float> frames;
        engine::Canvas canvas(view());
        for (int ticks = 0; ticks < 60; ++ticks) {
            tick();
            canvas.reset(view().frameSize(), view().visibleArea());
            director().draw(canvas);
            for (const engine::Vertex& vertex : canvas.vertices())
                frames.insert(frames.end(), {vertex.position.x, vertex.position.y, vertex.texel.x, vertex.texel.y});
        }
        return frames;
    };
    const std::vector<float> unswept = framesOf(false);
    EXPECT_FALSE(unswept.empty());
    EXPECT_TRUE(framesOf(true) == unswept);
}

} // namespace
} // namespace game
