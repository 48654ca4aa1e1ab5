// Builds the title screen, its logo, buttons and thumb bar, and starts the menus' tune afresh, fading it in.

#include "screens/MainScreen.h"

#include "app/CommonAudio.h"
#include "app/Keys.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "app/SharedObject.h"
#include "app/Utils.h"
#include "engine/input/Menu.h"
#include "screens/MenuBackdrop.h"
#include "screens/StarMap.h"
#include "screens/ThumbBar.h"
#include "screens/WebAddresses.h"

namespace game {
namespace {

constexpr float effectsVolume = 0.3f;
constexpr int planetZ = 2;
constexpr int logoZ = 6;
constexpr int barZ = 10;

void startAudio() {
    if (musicOn()) {
        audio().stopEffects();
        audio().stopMusic();
        // The tune starts silent because `MainScreen::update` raises the volume through
        // `fadeMusicIn`; without this it would start at whatever volume was set last.
        audio().setMusicVolume(0);
        audio().playMusic(mainTune);
    } else {
        // Cued, so that the switch has something to resume.
        audio().playMusic(mainTune);
        audio().pauseMusic();
    }
    preloadButtonSound();
    audio().preloadEffect("coin.ogg");
    if (soundOn())
        audio().setEffectsVolume(effectsVolume);
}

ButtonLook musicLook() {
    return {musicOn() ? "music_icon.png" : "music_icon_disable.png"};
}

ButtonLook soundLook() {
    return {soundOn() ? "sound_icon.png" : "sound_icon_disable.png"};
}

void toggleMusic(MenuItem& icon) {
    settings().setBool(keys::music, !musicOn());
    settings().flush();
    // `musicLook` reads the setting, so this must follow the flip above, or the icon would show
    // the state just left.
    icon.setLook(musicLook());
    if (musicOn()) {
        audio().resumeMusic();
    } else {
        // Resuming sets no volume of its own, so zeroing it here makes the tune come back from
        // silence and fade in through `update`.
        audio().setMusicVolume(0);
        audio().pauseMusic();
    }
}

void toggleSound(MenuItem& icon) {
    settings().setBool(keys::sound, !soundOn());
    settings().flush();
    icon.setLook(soundLook());
    // Effects are muted by volume alone; switching them on again restores the level that
    // `startAudio` uses.
    audio().setEffectsVolume(soundOn() ? effectsVolume : 0);
}

// The callback keeps the bare pointer and not a copy of the text, so `address` must outlive the
// icon, as a string constant does.
ThumbBar::Icon link(const char* picture, const char* address) {
    return {{picture}, [address](MenuItem&) { SharedObject::getInstance().OpenURL(address); }};
}

} // namespace

MainScreen::MainScreen() {
    SharedObject::getInstance().LogEvent("GameStarted");
    startAudio();

    const Rect visible = view().visibleArea();
    add<MenuBackdrop>();
    add<Sprite>("big_gray_planet.png")
        .setPosition({visible.right() - 50, visible.top() + 20})
        .setZ(planetZ)
        .run(act::spin(70));
    addPlayButton();
    auto& rocks = add<Sprite>("main_bottom_rocks.png");
    rocks.setPosition({visible.centre().x, visible.bottom() + rocks.height() / 2});
    addStoreButton();
    // The logo has to exist first, since the bar is built with a reference to it.
    addThumbBar(addLogo());

    scheduleUpdate();
}

void MainScreen::update() {
    fadeMusicIn(1);
}

void MainScreen::onEnter() {
    // The flourish's sheet is the largest picture here, and the first turn comes too late for the first frame.
    director().foreseeSoon(logoSheets_);
}

Node& MainScreen::addLogo() {
    const Rect visible = view().visibleArea();
    Node& logo = add<Sprite>("logo.png")
                     .setPosition({visible.centre().x, visible.top() - 300})
                     .setScale(Utils::isSmallScreen() ? 0.6f : 1.2f)
                     .setZ(logoZ);

    Animation flourish = assets().animation("logo_anim.plist", "logo%d.png", 41, 0.03f);
    // Ending on the first picture leaves the logo at rest in its opening look between turns. The
    // 42 frames at 0.03 seconds take 1.26 seconds, so a turn is over before the next starts 2
    // seconds after it.
    flourish.frames.push_back(assets().frame("logo1.png"));
    // Kept for `onEnter`, which announces these sheets to the director ahead of the first turn.
    logoSheets_ = flourish.sheets();
    every("logo", {.interval = 2, .delay = 1.5f}, [&logo, action = act::animate(flourish)] { logo.run(action); });
    return logo;
}

void MainScreen::addPlayButton() {
    const Rect visible = view().visibleArea();
    auto& menu = add<Menu>();
    menu.setPosition({visible.centre().x, visible.top() / 2});
    MenuItem& play = menu.addItem({.normal = "play_btn.png", .pressed = "play_btnp.png"}, [this] {
        playButtonSound();
        after("play", 0.1f, [this] { PlayGame(); });
    });
    play.setScale(Utils::GetIsiPhone5() || Utils::isSmallScreen() ? 1.0f : 0.8f);
    constexpr float bob = 20;
    // The positions are relative to the menu, so the button swings 20 units to either side of the
    // menu's own height: 40 units in 1.5 seconds, and 3 seconds for a full cycle.
    play.run(act::loop({act::moveTo(1.5f, {0, bob}), act::moveTo(1.5f, {0, -bob})}));
}

void MainScreen::addStoreButton() {
    auto& menu = add<Menu>();
    menu.setPosition({view().visibleArea().right() - 140, 180});
    menu.addItem({"storebtn.png"}, openStore).setScale(1.2f);
}

void MainScreen::addThumbBar(Node& logo) {
    // The two switches take their look from the settings as they stand now; after that, each
    // toggle updates the icon it is handed.
    const ThumbBar::Icons icons{{
        link("info_icon.png", web::home),
        {musicLook(), toggleMusic},
        {soundLook(), toggleSound},
        link("facebook_icon.png", web::facebook),
        link("twitter_icon.png", web::twitter),
    }};
    add<ThumbBar>(icons, logo).setZ(barZ);
}

void MainScreen::PlayGame() {
    log("Play Pressed");
    director().crossFadeTo(std::make_unique<StarMap>(), 1);
}

} // namespace game
