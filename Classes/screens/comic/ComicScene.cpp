#include "screens/comic/ComicScene.h"

#include "app/CommonAudio.h"
#include "app/Player.h"
#include "screens/LoadingCurtain.h"
#include "screens/comic/zibComic.h"

namespace game {

ComicScene::ComicScene() {
    after(waitSeconds, [this, &curtain = add<LoadingCurtain>()] {
        curtain.remove();
        startComic();
    });
}

void ComicScene::startComic() {
    add<zibComic>();

    preloadButtonSound();
    audio().stopEffects();
    audio().stopMusic();
    if (soundOn()) {
        audio().setEffectsVolume(1);
        playSound("opensound.ogg");
    }
    if (musicOn()) {
        audio().setMusicVolume(0);
        audio().playMusic(mainTune);
    }
    scheduleUpdate();
}

void ComicScene::update() {
    constexpr float underTheStory = 0.2f;
    fadeMusicIn(underTheStory);
}

} // namespace game
