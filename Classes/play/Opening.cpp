// Carries a level from its first tick to play: the music, the tutorial, the title cards and the pan down from the exit
// that the player may cut short.

#include "play/Opening.h"

#include "app/CommonAudio.h"
#include "app/Player.h"
#include "app/Utils.h"
#include "hud/InitLevelHudLayer.h"
#include "hud/LevelHud.h"
#include "play/Level.h"
#include "tutorial/FirstTutorial.h"

namespace game {
namespace {

constexpr const char* panTimer = "GameStarted";
constexpr float titleSeconds = 6;

} // namespace

void Opening::begin() {
    const OpeningRules& rules = level_.rules.opening;
    startMusic();
    if (rules.waits == OpeningRules::Wait::Nothing)
        level_.ending.beginPlay();

    tutorialOpen_ = rules.tutorial != 0;
    if (tutorialOpen_)
        level_.add<FirstTutorial>(rules.tutorial).setScale(FirstTutorial::shownScale).setZ(Level::tutorialZ);
    else
        startPan();
}

void Opening::startMusic() const {
    const OpeningRules& rules = level_.rules.opening;
    preloadButtonSound();
    audio().stopEffects();
    audio().stopMusic();
    playSound("opensound.ogg");
    if (musicOn()) {
        audio().setMusicVolume(rules.musicFadesIn ? 0 : 1);
        audio().playMusic(rules.music);
    }
}

void Opening::tick() {
    if (tutorialOpen_ && Utils::GetIsHelp()) {
        tutorialOpen_ = false;
        Utils::SetIsHelp(false);
        startPan();
    }
    // The cleared panel silences the tune for its own jingle, and this brings it back.
    fadeMusicIn(1);
}

void Opening::startPan() {
    const OpeningRules& rules = level_.rules.opening;
    // Inside the HUD as a rule, so that a pause during the titles shows its panel above them.
    Node& titlesParent = rules.titlesOverHud ? static_cast<Node&>(level_) : level_.hud;
    Node& titles = titlesParent.add<InitLevelHudLayer>(level_.number());
    titles.setPosition({level_.w / 2, level_.h / 2}).setZ(Level::introZ);
    titles.after(titleSeconds, [&titles] { titles.remove(); });

    if (rules.ownPan)
        return;
    const float toExit = level_.exitY() - level_.h + rules.panMargin;
    const auto pan = rules.fixedPan.value_or(OpeningRules::FixedPan{toExit, Utils::ViewRate(toExit)});
    level_.stage.setY(-pan.height).run(act::sequence({act::delay(rules.panHold), act::moveTo(pan.seconds, {})}));
    level_.after(panTimer, rules.panHold + pan.seconds, [this] { GameStarted(); });
}

void Opening::skip() {
    if (tutorialOpen_ || !level_.rules.opening.tapSkipsPan)
        return;
    level_.cancel(panTimer);
    level_.stage.stopActions();
    if (!level_.rules.opening.ownPan)
        level_.stage.setPosition({});
    StartGame();
}

void Opening::GameStarted() {
    if (level_.rules.opening.fanfareOnlyOnSkip)
        level_.ending.beginPlay();
    else
        StartGame();
}

void Opening::StartGame() {
    level_.ending.beginPlay();
    if (level_.rules.opening.fanfare) {
        playSound("opensound.ogg");
        level_.hero.run(act::fadeIn(3));
    }
}

} // namespace game
