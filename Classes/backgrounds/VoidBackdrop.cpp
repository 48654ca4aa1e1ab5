// Builds the Void's sky in its three kinds, with the slow layers drawn from one buffer since they change by a pixel
// only every few frames.

#include "backgrounds/VoidBackdrop.h"

#include "app/Utils.h"
#include "backgrounds/SmallAsteroids.h"

namespace game {

VoidBackdrop::VoidBackdrop(Kind kind) {
    const Vec2 corner = view().visibleArea().topRight();
    const Vec2 drift = kind == Kind::Drifting ? Vec2{1, 1} : Vec2{};

    // The sky, the slowly turning star field and the mist change by a pixel only every few frames, so they are drawn
    // from one buffer; the twinkles fade and the spiral's far side moves by a pixel every frame.
    place<Sprite>({.buffered = true}, "background_1.png").setScale(Utils::GetIsiPhone5() ? 2.5f : 2.0f);
    place<Sprite>({.offset = corner / 2, .ratio = {0.1f, 0.1f}, .buffered = true}, "background_2.png")
        .run(act::spin(250));
    if (kind != Kind::Galaxy) {
        place<Sprite>({.ratio = {0.05f, 0.05f}, .buffered = true}, "background_3.png").setScale(1.5f);
        place<Sprite>({.ratio = {0.1f, 0.1f}}, "background_4.png")
            .setScale(1.5f)
            .run(act::loop({act::fadeIn(1.5f), act::fadeOut(1.5f)}));
        place<Sprite>({.ratio = drift * 0.4f}, "background_5.png").setScale(1.5f).run(act::spin(100));
    }
    place<SmallAsteroids>({.ratio = drift * 0.3f}, corner);
    if (kind == Kind::Galaxy)
        place<ParticleSystem>({.offset = corner / 2, .ratio = {1, 1}}, "galaxy_particles.plist").setScale(2.5f);
}

} // namespace game
