// The sounds that most screens share, the main tune and the button's click, each heard only where the player's switches
// allow.

#include "app/CommonAudio.h"

#include "Game.h"
#include "app/Player.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* buttonSound = "button_sound.ogg";

} // namespace

void playMenuMusic() {
    if (!musicOn())
        return;
    audio().setMusicVolume(1);
    audio().playMusic(mainTune);
}

void fadeMusicIn(float ceiling) {
    constexpr float volumePerTick = 0.005f;
    if (musicOn() && audio().musicVolume() < ceiling)
        audio().setMusicVolume(std::min(audio().musicVolume() + volumePerTick, ceiling));
}

void playButtonSound() {
    playSound(buttonSound);
}

void preloadButtonSound() {
    if (soundOn())
        audio().preloadEffect(buttonSound);
}

} // namespace game
