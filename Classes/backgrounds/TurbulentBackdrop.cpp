// Builds Turbulent Space's sky of red dust and a sinking moon, drawing its still layers from buffers so that the sky
// costs little where filling pixels is dear.

#include "backgrounds/TurbulentBackdrop.h"

#include "app/Player.h"

namespace game {

TurbulentBackdrop::TurbulentBackdrop(float skyScale) {
    const float w = view().visibleArea().right();
    const float h = view().visibleArea().top();
    const Vec2 middle{w / 2, h / 2};
    const bool longer = longerScreenType() == 1;

    // From back to front. The sky, the dust and the slow spirals are drawn from one buffer, which they change by a
    // pixel only every few frames. Far from their middle the stars and the spiral move by a pixel every frame or two
    // as they turn, and the stars more as the camera follows the hero, so that where filling is dear they are drawn
    // directly, and the still sky, lanes and banks from buffers of their own.
    place<Sprite>({.offset = middle, .buffered = true}, "turbulentbg1.png").setScale(skyScale);
    place<Sprite>({.offset = middle, .ratio = {0.1f, -0.1f}, .buffered = true, .restless = true}, "turbulentbg2.png")
        .run(act::spin(120));
    place<Sprite>({.offset = middle, .buffered = true}, "turbulentbg3.png").setScale(1.5f);
    place<Sprite>({.offset = middle, .buffered = true, .restless = true}, "turbulentbg5.png")
        .setScale(longer ? 2.0f : 1.5f)
        .run(act::spin(120));
    // The four banks of dust stand still together, so they are one picture, made for the scale that it is drawn at.
    Sprite& dustBanks = place<Sprite>({.buffered = true}, longer ? "turbulentbg4_longer.png" : "turbulentbg4.png");
    dustBanks.setPosition({w / 2, dustBanks.height() / 2}).setScale(longer ? 1.5f : 1.0f);
    place<Sprite>({.offset = {200, h / 2}}, "hole_red.png").run(act::spin(60));
    place<Sprite>({.offset = {w - 250, h - 100}, .ratio = {0.3f, 0.3f}}, "moon.png");
    place<Sprite>({.offset = middle, .ratio = {0.1f, 0.1f}}, "turbulentbg6.png")
        .run(act::spin(15, -360))
        .run(act::loop({act::fadeTo(3, 0), act::fadeTo(2, 255)}));
}

} // namespace game
