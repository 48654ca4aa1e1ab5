// The figures that move on the comic's panels, the ship's bob, the aliens' attack and the wreck's smoke, each added
// over its panel's picture.

#include "screens/comic/Panels.h"

#include "app/Player.h"

namespace game {
namespace {

/// How far from its place an alien waits, beyond the panel's left edge.
constexpr Vec2 alienLurk{-400, 70};
/// What stands on a panel: the first panels raise their figures well above the picture, the last ones just above.
constexpr int highOnPanel = 100;
constexpr int onPanel = 1;

// Adds a figure that rises 30 points and sinks 30, half a second each way. The two moves must
// cancel out, or the endless loop would carry the figure off its panel.
void addBobbing(Node& panel, const char* picture) {
    const auto bob = [](float rise) { return act::eased(act::moveBy(0.5f, {0, rise}), ease::in(2)); };
    panel.add<Sprite>(picture).setPosition(panel.size().centre()).setZ(highOnPanel).run(act::loop({bob(30), bob(-30)}));
}

} // namespace

comic1::comic1() : Sprite("comic_1.png") {
    addBobbing(*this, "comic_1_quorvnaut_ship.png");
}

comic3::comic3() : Sprite("comic_3.png") {
    addBobbing(*this, "comic_3_quorvnaut_ship.png");

    const float h = height();
    const std::array<Vec2, 4> places{{{50, h - 70}, {50, h - 290}, {125, h - 190}, {200, h - 90}}};
    // With one z for all, the order of adding decides which alien overlaps which, while `aliens_`
    // stays in the order of their numbers for the flight. Alien 2, bound for {50, h - 290}, waits
    // at {-350, h - 220}.
    for (const int number : {1, 4, 3, 2})
        aliens_[number - 1] = &add<Sprite>("comic_3_alian_" + std::to_string(number) + ".png")
                                   .setPosition(places[number - 1] + alienLurk)
                                   .setZ(highOnPanel);
}

// Each alien sets off as the one before it lands, at 0, 0.5, 1 and 1.5 seconds, so the last is in
// place after 2, within the 2.5 that zibComic holds this panel. The moves are relative, so a
// second call would carry the aliens past their places.
void comic3::MoveAlienToPicture() {
    constexpr float flightSeconds = 0.5f;
    for (std::size_t i = 0; i < aliens_.size(); ++i) {
        const float start = flightSeconds * static_cast<float>(i);
        aliens_[i]->run(
            act::sequence({act::delay(start), act::eased(act::moveBy(flightSeconds, -alienLurk), ease::in(2))}));
        // The second and the fourth alien speak, each as it sets off.
        if (i % 2 == 1)
            after(start, [] { playSound("alienspeech.ogg"); });
    }
}

comic4::comic4() : Sprite("comic_4.png") {
    addBobbing(*this, "comic_4_alians_quorvnaut.png");
    add<Sprite>("comic_3_alian_2.png").setPosition({50, height() - 70}).setZ(highOnPanel);
}

void comic4::PlayLaserSound() {
    // Shots at 0, 0.2, 0.4, 0.6 and 0.8 seconds; the last delay ends with the one second that a
    // panel is held by default.
    run(act::repeat(act::sequence({act::call([] { playSound("lasershoot.ogg"); }), act::delay(0.2f)}), 5));
}

comic5triangle::comic5triangle() : Sprite("comic_5.png"), crash_(add<Node>()) {
    // One hidden parent for both pictures, so that EXPLODEEEEEEEEEE() shows them together by a
    // single switch.
    crash_.setPosition(size().centre()).setZ(highOnPanel).setVisible(false);
    crash_.add<Sprite>("comic_5_crash.png");
    crash_.add<Sprite>("comic_5_crash_text.png");
}

void comic5triangle::EXPLODEEEEEEEEEE() {
    playSound("shipExplosion.ogg");
    crash_.setVisible(true);
}

comic6::comic6() : Sprite("comic_6_2.png") {
    for (const Vec2 offset : {Vec2{-60, -40}, Vec2{90, -30}})
        add<ParticleSystem>("shipsmoke.plist", ParticleSpace::Relative)
            .setPosition(size().centre() + offset)
            .setZ(onPanel);
}

comic7::comic7() : Sprite("comic_7.png"), walker_(add<Sprite>()) {
    const Animation walk = assets().animation("comiczib.plist", "comic_zib%d.png", 14, 0.1f);
    walker_.setFrame(assets().frame("comic_zib1.png")).run(act::forever(act::animate(walk)));
    // The waiting place moves with the panel, which zibComic keeps 1500 points to the left until
    // its turn. Standing far to the right could therefore still be in view, so the zib is hidden
    // as well.
    walker_.setPosition({view().windowSize().width + 500, height() / 2}).setZ(onPanel).setVisible(false);
}

void comic7::MoveZibToScene() {
    walker_.setVisible(true).run(act::moveTo(1, {width() * 3 / 4, height() / 2}));
}

comic8::comic8() : Sprite("comic_8.png") {
    const Node& zib = add<Sprite>("comic_8_zibpy.png").setPosition({width() / 4, height() * 3 / 4}).setZ(onPanel);
    // Down and to the right of the zib's centre. All five pictures share this place, and each
    // stays when the next one appears over it.
    const Vec2 place = zib.position() + Vec2{zib.width() - 50, -zib.height() / 4 - 50};
    for (const char* picture : {"comic_8_idea_1.png", "comic_8_idea_2.png", "comic_8_idea_3.png", "comic_8_idea_4.png",
                                "comic_8_idea_text.png"})
        thoughts_.push_back(&add<Sprite>(picture).setPosition(place).setZ(onPanel).setVisible(false));
}

void comic8::StartText() {
    float delay = 0;
    // The delay grows before it is used, so the pictures appear at 0.2, 0.4, 0.6, 0.8 and 1
    // second, in the order in which the constructor listed them.
    for (Node* thought : thoughts_)
        after(delay += 0.2f, [thought] { thought->setVisible(true); });
}

} // namespace game
