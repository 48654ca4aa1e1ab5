#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace engine {

/// The system's sound output, fed by our own mixer. Effects are decoded once, on first use, and kept; the tune is
/// streamed. Until the output is open, and for good if there is none, it keeps what it is told and plays it silently:
/// effects asked for meanwhile start once it opens. A tune that turns out damaged as it plays is dropped with one line,
/// and from then on plays silently.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    /// Opens the output, at most once. If there is none it says so in one line and returns false.
    bool open();
    /// Opens it on a thread of its own, for reaching a sound server can take tens of milliseconds. Start it once the
    /// display is set up, whose start it must not race, and let the thread end before SDL shuts down.
    [[nodiscard]] std::jthread openAside();

    bool loadEffect(const std::filesystem::path& file) override { return effect(file) != nullptr; }
    bool playEffect(const std::filesystem::path& file, SoundId id) override;
    void stopEffect(SoundId id) override;
    void stopEffects() override;
    void pauseEffects() override;
    void resumeEffects() override;
    void setEffectsVolume(float volume) override;

    bool playMusic(const std::filesystem::path& file) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

private:
    /// Null if the file is broken. Only the game's thread comes here.
    std::shared_ptr<const Pcm> effect(const std::filesystem::path& file);
    /// Runs on the output's own thread.
    static void fill(void* device, std::uint8_t* stream, int bytes);

    /// Kept past the mixer, which may hold them too.
    std::map<std::filesystem::path, std::shared_ptr<const Pcm>> effects_;
    std::mutex mutex_; ///< Shares the mixer, and what follows, between the game's thread and the output's.
    Mixer mixer_;
    std::filesystem::path tune_; ///< The tune given to the mixer last.
    std::set<std::filesystem::path> damagedTunes_;
    std::uint32_t output_ = 0; ///< 0 until it is open.
};

} // namespace engine
