// Works out how many stars a best score earns and drops them one by one into the cleared panel's sockets.

#include "hud/StarRating.h"

#include "app/Player.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct Star {
    const char* picture;
    int score;    ///< The least that earns it.
    float across; ///< From the panel's middle, as a share of its width.
    float down;   ///< From the panel's top, as a share of a star's height.
};

// art/hud/panels.py draws the sockets at the same places.
constexpr std::array<Star, 3> stars{{
    {"starmid.png", 1, -1 / 40.0f, 1 / 3.2f},
    {"starright.png", 16, -1 / 3.52f, 1 / 2.12f},
    {"starleft.png", 25, 1 / 3.52f, 1 / 2.12f},
}};

constexpr float firstStarDelay = 1.0f;
constexpr float dropSeconds = 0.5f;
constexpr float pauseBetweenStars = 0.6f;

} // namespace

int StarRating::starsFor(int bestScore) {
    return static_cast<int>(std::ranges::count_if(stars, [=](const Star& star) { return bestScore >= star.score; }));
}

StarRating::StarRating(Size panel, int bestScore, Callback done)
    : earned_(starsFor(bestScore)), done_(std::move(done)) {
    setSize(panel);
    after(firstStarDelay, [this] { drop(0); });
}

void StarRating::drop(int index) {
    if (index == earned_) {
        done_();
        return;
    }
    const Star& star = stars[index];
    Sprite& sprite = add<Sprite>(star.picture);
    const Vec2 place{width() * (0.5f + star.across), height() - sprite.height() * star.down};
    sprite.setPosition(place).setScale(10).run(act::eased(act::scaleTo(dropSeconds, 1), ease::in(2)));
    after(dropSeconds, [this, index, place] { shine(index, place); });
}

void StarRating::shine(int index, Vec2 place) {
    add<ParticleSystem>("shiningstar_anim.plist").setPosition(place).setZ(1);
    playSound("star_sound.ogg");
    if (index + 1 == std::ssize(stars))
        done_();
    else
        after(pauseBetweenStars, [this, index] { drop(index + 1); });
}

} // namespace game
