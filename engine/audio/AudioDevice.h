#pragma once

#include <filesystem>

namespace engine {

/// Names one playing of an effect. 0 names none.
using SoundId = unsigned;

/// What makes the noise; this base makes none. Functions that take a file return false if it is broken.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool loadEffect(const std::filesystem::path& /*file*/) { return true; }
    virtual bool playEffect(const std::filesystem::path& /*file*/, SoundId /*id*/) { return true; }
    virtual void stopEffect(SoundId /*id*/) {}
    virtual void stopEffects() {}
    virtual void pauseEffects() {}
    virtual void resumeEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}

    virtual bool playMusic(const std::filesystem::path& /*file*/) { return true; }
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}
};

} // namespace engine
