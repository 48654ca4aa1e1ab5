// Opens a newcomer's game with a loading curtain and then the story comic, loading the comic's large pages behind the
// curtain so that the first of them costs nothing to show.

#include "screens/comic/ComicScene.h"

#include "app/CommonAudio.h"
#include "app/Player.h"
#include "objects/ForeseenPictures.h"
#include "screens/LoadingCurtain.h"
#include "screens/comic/zibComic.h"

namespace game {

ComicScene::ComicScene() {
    after(waitSeconds, [this, &curtain = add<LoadingCurtain>()] {
        curtain.remove();
        startComic();
    });
}

void ComicScene::onEnter() {
    // The first page and the sky below it are large, and decoded behind the curtain they cost its last frame nothing.
    director().foreseeSoon(
        {assets().picture("comic_background.png").texture, assets().picture("comic_background_2.png").texture});
}

void ComicScene::startComic() {
    // Said a moment after the comic's first frame, which has its first page to upload, so that the atlas is made
    // anew for the panels while little is drawn from it.
    after(0.1f, [&comic = add<zibComic>()] { director().foresee(picturesHeldBy(comic)); });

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
