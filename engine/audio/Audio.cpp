// The game's one voice for sound: effects and the tune by file name, with volumes that hold even without a sound
// device, and any missing or broken file reported to the assets once.

#include "engine/audio/Audio.h"

#include "engine/render/Assets.h"

#include <algorithm>

namespace engine {

Audio::Audio(std::unique_ptr<AudioDevice> device, Assets& assets)
    : device_(device ? std::move(device) : std::make_unique<AudioDevice>()), assets_(assets) {}

void Audio::preloadEffect(std::string_view file) {
    const auto path = assets_.find(file);
    if (path && !device_->loadEffect(*path))
        assets_.reportFaulty(file);
}

SoundId Audio::playEffect(std::string_view file) {
    const auto path = assets_.find(file);
    if (path && device_->playEffect(*path, ++lastId_))
        return lastId_;
    assets_.reportFaulty(file);
    return 0;
}

void Audio::stopEffect(SoundId id) {
    if (id != 0)
        device_->stopEffect(id);
}

void Audio::stopEffects() {
    device_->stopEffects();
}

void Audio::pauseEffects() {
    device_->pauseEffects();
}

void Audio::resumeEffects() {
    device_->resumeEffects();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    device_->setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(std::string_view file) {
    music_ = file;
    musicPaused_ = false;
    device_->stopMusic();
    const auto path = assets_.find(music_);
    if (path && !device_->playMusic(*path))
        assets_.reportFaulty(music_);
}

void Audio::stopMusic() {
    music_.clear();
    device_->stopMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    device_->pauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    device_->resumeMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    device_->setMusicVolume(musicVolume_);
}

} // namespace engine
