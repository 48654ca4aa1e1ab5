// The bar that the player pulls down from the title screen's top to bring in the sound switches and the links, and
// pushes back up to take them away.

#include "screens/ThumbBar.h"

#include "app/CommonAudio.h"
#include "app/Player.h"
#include "app/Utils.h"

namespace game {
namespace {

// Heights are measured from the top edge of the screen.
constexpr float closedHeight = 70;
constexpr float openHeight = -120;
constexpr float parkedHeight = -120;
constexpr float rowHeight = -100;

constexpr float barSeconds = 0.5f;
constexpr float logoDrop = 800;
constexpr float soundDelay = 0.3f;

struct IconPath {
    float parked; ///< Where it first waits: this far beyond a screen's width to the left.
    float in;     ///< Where it slides to: this far from the right edge.
    float inTall; ///< The same on the tall phone.
    float inSeconds;
    float out; ///< Where it leaves to, measured like `parked`.
    float outSeconds;
    float gap; ///< It settles this many of its widths from its right neighbour, or from the edge.
};

constexpr std::array<IconPath, ThumbBar::iconCount> paths{{
    {720, 780, 670, 0.9f, 840, 0.5f, 0.42f},
    {570, 600, 510, 0.8f, 660, 0.6f, 0.52f},
    {420, 420, 350, 0.7f, 480, 0.7f, 0.67f},
    {270, 240, 180, 0.6f, 300, 0.8f, 0.8f},
    {120, 60, 30, 0.5f, 120, 0.9f, 0.5f},
}};

} // namespace

ThumbBar::ThumbBar(const Icons& icons, Node& logo) : logo_(logo), bar_(add<Sprite>("black_bar.png")) {
    bar_.setPosition({visible_.centre().x, visible_.top() + closedHeight});

    // It shares its touches with this layer, which watches for a pull.
    auto& thumbMenu = bar_.add<Menu>(Menu::defaultPriority, Swallow::No);
    thumbMenu.setPosition({bar_.width() / 2, 0});
    thumb_ = &thumbMenu.addItem({"thumb_down.png"}, [this] { ThumbHandler(); });
    enableTouches();

    auto& row = add<Menu>();
    row.setPosition({0, 0});
    for (std::size_t i = 0; i < iconCount; ++i) {
        icons_[i] = &row.addItem(icons[i].look, [this, i, action = icons[i].action] {
            playButtonSound();
            action(*icons_[i]);
        });
        icons_[i]->setPosition({-visible_.right() - paths[i].parked, visible_.top() + parkedHeight});
        icons_[i]->setScale(Utils::isSmallScreen() ? 0.7f : 0.8f);
    }
}

void ThumbBar::touchesBegan(std::span<const Touch> touches) {
    if (thumb_->covers(touches.front().location))
        pulling_ = true;
}

void ThumbBar::touchesMoved(std::span<const Touch> touches) {
    if (pulling_ && thumb_->covers(touches.front().location))
        ThumbHandler();
}

void ThumbBar::touchesEnded(std::span<const Touch> /*touches*/) {
    pulling_ = false;
}

void ThumbBar::ThumbHandler() {
    if (state_ == State::Closed)
        open();
    else if (state_ == State::Open)
        close();
}

void ThumbBar::open() {
    state_ = State::Moving;
    moveBar(openHeight, -logoDrop, "menudown.ogg");
    after(barSeconds, [this] { slideIconsIn(); });
}

void ThumbBar::close() {
    state_ = State::Moving;
    rattle("menugo.ogg");
    for (std::size_t i = 0; i < iconCount; ++i) {
        const Vec2 away{-visible_.right() - paths[i].out, visible_.top() + rowHeight};
        icons_[i]->stopActions();
        icons_[i]->run(act::eased(act::moveTo(paths[i].outSeconds, away), ease::in(5)));
    }
    after(0.6f, [this] {
        log("Menu Up");
        moveBar(closedHeight, logoDrop, "menup.ogg");
    });
    after(1.6f, [this] {
        thumb_->setLook({"thumb_down.png"});
        state_ = State::Closed;
    });
}

void ThumbBar::moveBar(float y, float logoShift, const char* sound) {
    after(soundDelay, [sound] { playSound(sound); });
    bar_.run(act::eased(act::moveTo(barSeconds, {bar_.x(), visible_.top() + y}), ease::in(5)));
    logo_.run(act::eased(act::moveBy(barSeconds, {0, logoShift}), ease::in(5)));
}

void ThumbBar::slideIconsIn() {
    thumb_->setLook({"thumb_up.png"});
    rattle("menucome.ogg");
    for (std::size_t i = 0; i < iconCount; ++i) {
        const float inset = Utils::GetIsiPhone5() ? paths[i].inTall : paths[i].in;
        const Vec2 place{visible_.right() - inset, visible_.top() + rowHeight};
        icons_[i]->run(act::eased(act::moveTo(paths[i].inSeconds, place), ease::out(5)));
    }
    after(0.51f, [this] { settle(iconCount - 1); });
}

void ThumbBar::settle(std::size_t index) {
    // The neighbour is still on its way; the gaps allow for that, and come out about even.
    const float neighbour = index + 1 < iconCount ? icons_[index + 1]->x() : visible_.right();
    const Vec2 place{neighbour - paths[index].gap * icons_[index]->width(), visible_.top() + rowHeight};
    icons_[index]->run(act::eased(act::moveTo(0.5f, place), ease::out(2)));

    if (index > 0)
        after(0.11f, [this, index] { settle(index - 1); });
    else
        state_ = State::Open;
}

void ThumbBar::rattle(const char* sound) {
    every(sound, {.interval = 0.1f, .delay = soundDelay, .repeats = 5}, [sound] { playSound(sound); });
}

} // namespace game
