#include "backgrounds/VoidBackdrop.h"

#include "app/Utils.h"
#include "engine/Random.h"

#include <array>

namespace game {

VoidBackdrop::VoidBackdrop(Kind kind) {
    const Vec2 corner{view().visibleArea().right(), view().visibleArea().top()};
    const Vec2 drift = kind == Kind::Drifting ? Vec2{1, 1} : Vec2{};

    place<Sprite>({}, "background_1.png").setScale(Utils::GetIsiPhone5() ? 2.5f : 2.0f);
    place<Sprite>({.offset = corner / 2, .ratio = {0.1f, 0.1f}}, "background_2.png").run(act::spin(250));
    if (kind != Kind::Galaxy) {
        place<Sprite>({.ratio = {0.05f, 0.05f}}, "background_3.png").setScale(1.5f);
        place<Sprite>({.ratio = {0.1f, 0.1f}}, "background_4.png")
            .setScale(1.5f)
            .run(act::loop({act::fadeIn(1.5f), act::fadeOut(1.5f)}));
        place<Sprite>({.ratio = drift * 0.4f}, "background_5.png").setScale(1.5f).run(act::spin(100));
    }
    scatterRocks(corner, drift * 0.3f);
    if (kind == Kind::Galaxy)
        place<ParticleSystem>({.offset = corner / 2, .ratio = {1, 1}}, "galaxy_particles.plist").setScale(2.5f);
}

void VoidBackdrop::scatterRocks(Vec2 corner, Vec2 ratio) {
    constexpr std::array secondsPerTurn{20.f, 30.f, 50.f, 40.f, 30.f, 20.f};
    const auto below = [](float limit) { return static_cast<float>(randomInt() % static_cast<long>(limit)); };

    std::array<Vec2, secondsPerTurn.size()> offsets;
    for (Vec2& offset : offsets)
        offset.x = below(corner.x);
    for (Vec2& offset : offsets)
        offset.y = below(corner.y);

    for (std::size_t i = 0; i < offsets.size(); ++i)
        place<Sprite>({.offset = offsets[i], .ratio = ratio}, "small_asteroid_" + std::to_string(i + 1) + ".png")
            .run(act::spin(secondsPerTurn[i], i % 2 == 0 ? 360 : -360));
}

} // namespace game
