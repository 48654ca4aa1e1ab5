// Joins a level's screenfuls into one tall picture from entrance to exit, to see a whole level at once.

#include "Panorama.h"

#include "engine/render/Renderer.h"
#include "engine/render/fill/SoftwareDevice.h"

namespace sim {

using namespace game;

namespace {

constexpr float headroom = 250;

} // namespace

// The level must be the director's current scene, because that is what gets drawn.
Screenshot takePanorama(Level& level, float scale) {
    for (const auto& child : level.children())
        child->setVisible(child.get() == &level.stage);
    level.hero.setOpacity(255);

    float top = std::max(level.exitY(), level.hero.y()) + headroom;
    float bottom = level.bottom;
    for (const Coin* coin : level.coins.all()) {
        top = std::max(top, coin->y() + headroom);
        bottom = std::min(bottom, coin->y() - 50);
    }

    const auto scaled = [scale](float side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    const int columns = scaled(view().frameSize().width);
    const int rows = scaled(view().frameSize().height);
    SoftwareDevice device(columns, rows);
    Renderer renderer(device, assets());

    const float screenHeight = level.h - level.bottom;
    const float screens = (top - bottom) / screenHeight;
    // A screenful is screenHeight points on the stage and as many pixel rows as the device has, so
    // 2.5 screenfuls at 400 rows give 1000.
    Screenshot whole{Image(columns, static_cast<int>(screens * static_cast<float>(rows)))};
    float viewBottom = bottom;
    // Works upwards from the picture's last row, with end just below the rows still to fill.
    for (int end = whole.image.height; end > 0; end -= rows, viewBottom += screenHeight) {
        level.stage.setY(level.bottom - viewBottom);
        whole.drawCalls += renderer.drawFrame(director());
        const Image& screenful = device.image();
        // The topmost screenful may fit only in part, and then its lower rows are kept. With 1000
        // rows in steps of 400, end goes 1000, 600, 200, and the last pass copies rows 200 to 399
        // to the top.
        const int taken = std::min(rows, end);
        std::copy_n(&screenful.at(0, rows - taken), taken * columns, &whole.image.at(0, end - taken));
    }
    return whole;
}

} // namespace sim
