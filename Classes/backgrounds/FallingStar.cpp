// Sends a shooting star with its trail across the Solar System's sky now and then, sometimes two at once.

#include "backgrounds/FallingStar.h"

#include "engine/Random.h"

namespace game {
namespace {

constexpr float secondsBetweenLots = 0.3f;
constexpr float flightSeconds = 2;
constexpr float skyHeight = 1440;

} // namespace

FallingStar::FallingStar() {
    const Size window = view().windowSize();
    for (Star& star : stars_) {
        star.sprite = &add<Sprite>("falling_star_2.png");
        star.sprite->setPosition({-window.width / 2, window.height / 2});
        // As a child of the sprite, the trail flies with it and needs no movement of its own.
        star.trail = &star.sprite->add<ParticleSystem>("starstrail.plist");
        star.trail->setScale(0.5f).setPosition({0.8f * star.sprite->width(), star.sprite->height() / 4 + 5});
    }
    every("lot", {.interval = secondsBetweenLots}, [this] { RandCalculator(); });
}

// One lot can name two courses but never three: 120 shoots Level and DownLeft, 570 Level and
// DownRight, 1020 Level alone. The ranges cover 290 of the 2000, so most lots shoot nothing.
void FallingStar::RandCalculator() {
    const float lot = randomBetween(0, 2000);
    const auto within = [lot](float low, float high) { return lot > low && lot < high; };
    // The ranges overlap, so that stars sometimes fall in pairs.
    if (within(100, 150) || within(560, 600) || within(1000, 1050))
        shoot(Course::Level);
    if (within(560, 600) || within(200, 250) || within(1100, 1150))
        shoot(Course::DownRight);
    if (within(200, 250) || within(100, 150) || within(1400, 1450))
        shoot(Course::DownLeft);
}

void FallingStar::shoot(Course course) {
    // The course's enum value is the index, so a further course needs a larger array.
    Star& star = stars_[static_cast<std::size_t>(course)];
    // A flight outlasts several lots; without this check a second one would move the same sprite
    // midway.
    if (star.inFlight)
        return;
    star.inFlight = true;

    const float w = view().windowSize().width;
    // Both ends lie half a window outside the screen: for a width of 960, from -480 to 1440.
    Vec2 start{-w / 2, 0};
    Vec2 end{1.5f * w, 0};
    if (course == Course::DownLeft)
        std::swap(start, end);
    if (course == Course::Level) {
        start.y = end.y = randomBetween(0, skyHeight);
    } else {
        start.y = randomBetween(skyHeight / 2, skyHeight);
        end.y = randomBetween(0, skyHeight / 2);
    }
    // Degrees anticlockwise from the x axis, negative for a falling star. The sprite takes the
    // opposite angle, which cancels the trail's own turn.
    const float heading = degrees(std::atan2(end.y - start.y, end.x - start.x));

    star.trail->restart().setRotation(heading);
    star.sprite->setPosition(start).setRotation(-heading).setScale(randomBetween(0, 1));
    // The star is freed only on arrival, so the next shot finds its trail already stopped.
    star.sprite->run(act::sequence({act::moveTo(flightSeconds, end), act::call([&star] {
                                        star.trail->stop();
                                        star.inFlight = false;
                                    })}));
}

} // namespace game
