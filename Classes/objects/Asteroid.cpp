// The rock that the player taps to pull the hero: its look in each space, its glow while its gravity is on, and its
// ring while it is off.

#include "objects/Asteroid.h"

namespace game {
namespace {

struct Look {
    std::array<const char*, 3> pictures;
    const char* highlight;
    const char* gravityCircle;
};

constexpr std::array<Look, 4> looks{{
    {{"main_asteroid_1.png", "main_asteroid2.png", "main_asteroid3.png"}, "bubble_1.png", "gravitycircle1.png"},
    {{"main_asteroid_red_1.png", "main_asteroid_red_2.png", "main_asteroid_red_3.png"},
     "bubble_red.png",
     "gravitycircle_red.png"},
    {{"main_asteroid_solar.png", "main_asteroid_red_2.png", "main_asteroid_red_3.png"},
     "bubble_solarsystem.png",
     "circle_solarsystem.png"},
    {{"crystal_asteroid_1.png", "crystal_asteroid_2.png", "crystal_asteroid_3.png"},
     "bubble_red.png",
     "gravitycircle_red.png"},
}};

} // namespace

Asteroid::Asteroid(int picture, int tag, Theme theme, b2World* world, Vec2 at) {
    const Look& look = looks[static_cast<int>(theme)];
    setFrame(assets().picture(look.pictures.at(picture - 1)));
    setPosition(at).setScale(0.8f).setTag(tag);

    gravityCircle_ = &add<Sprite>(look.gravityCircle);
    gravityCircle_->setPosition(size().centre());
    if (theme == Theme::Void)
        gravityCircle_->setScale(tag == 2 ? 2.0f : 1.5f);
    highlight_ = &add<Sprite>(look.highlight);
    highlight_->setPosition(size().centre()).setVisible(false);

    if (world)
        addCircle(embody(*world, b2_kinematicBody), (width() - 170) / 2, {});
}

Rect Asteroid::gravityCircleBox() const {
    // Both pictures are square and share their centre, so their boxes grow alike as the asteroid turns.
    const float side = boundingBox().size.width * gravityCircle_->boundingBox().size.width / width();
    return {position() - Vec2{side / 2, side / 2}, {side, side}};
}

void Asteroid::AsteroidTapped() {
    highlight_->setVisible(true);
    gravityCircle_->setVisible(false);
}

void Asteroid::AsteroidNotTapped() {
    highlight_->setVisible(false);
    gravityCircle_->setVisible(true);
}

} // namespace game
