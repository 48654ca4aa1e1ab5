#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>
#include <vector>

namespace engine {

/// Makes no noise, but lists the effects that it was asked to play.
class RecordingAudioDevice : public AudioDevice {
public:
    explicit RecordingAudioDevice(std::vector<std::string>& played) : played_(played) {}

    bool playEffect(const std::filesystem::path& file, SoundId /*id*/) override {
        played_.push_back(file.filename());
        return true;
    }

private:
    std::vector<std::string>& played_;
};

} // namespace engine
