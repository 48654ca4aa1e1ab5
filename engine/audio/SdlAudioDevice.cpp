// The system's sound output fed from our mixer, which plays silently where there is no output or it is slow to open, so
// that a game without sound is still a whole game.

#include "engine/audio/SdlAudioDevice.h"

#include "engine/Log.h"
#include "engine/MutedStderr.h"
#include "engine/audio/Ogg.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
namespace {

/// About 23 ms at the output's rate: short enough that an effect follows its cause.
constexpr Uint16 bufferFrames = 1024;

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Where the environment names no runtime folder, the PulseAudio client makes one of its own in the temporary
/// folder, and leaves it there when the game ends. A player's own sound server listens in the runtime folder, so
/// without one that driver is left out, unless the environment points to a server or the machine runs one for all.
/// Nothing is chosen where the player chose the driver.
void leaveOutWhatFindsNoServer() {
    if (isSet("SDL_AUDIODRIVER") || isSet("XDG_RUNTIME_DIR") || isSet("PULSE_SERVER") || isSet("PULSE_RUNTIME_PATH") ||
        std::filesystem::exists("/run/pulse/native") || std::filesystem::exists("/var/run/pulse/native"))
        return;
    // Those that SDL tries only when named, one writing a file and one playing nothing, stay unnamed.
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (const std::string_view driver = SDL_GetAudioDriver(i);
            driver != "pulseaudio" && driver != "disk" && driver != "dummy")
            (drivers += drivers.empty() ? "" : ",") += driver;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
}

} // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (output_ == 0)
        return;
    SDL_CloseAudioDevice(output_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open() {
    if (output_ != 0)
        return true;
    {
        const MutedStderr muted; // the system's libraries grumble at length about the devices they probe
        leaveOutWhatFindsNoServer();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            const SDL_AudioSpec wanted{.freq = outputRate,
                                       .format = AUDIO_S16SYS,
                                       .channels = outputChannels,
                                       .samples = bufferFrames,
                                       .callback = fill,
                                       .userdata = this};
            // Whatever the hardware takes, SDL converts to it.
            output_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        }
    }
    if (output_ != 0) {
        SDL_PauseAudioDevice(output_, 0);
        return true;
    }
    warn("no sound device, playing silently: %s", escapedText(SDL_GetError()).c_str());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::jthread SdlAudioDevice::openAside() {
    return std::jthread([this] { open(); });
}

void SdlAudioDevice::fill(void* device, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    std::filesystem::path damaged;
    {
        const std::scoped_lock lock(self.mutex_);
        self.mixer_.mix(
            {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
        if (self.mixer_.droppedDamagedTune() && self.damagedTunes_.insert(self.tune_).second)
            damaged = self.tune_;
    }
    // Said here, once, as the mixer finds it: the game's thread may not ask the device anything for a long while.
    if (!damaged.empty())
        warn("damaged tune, dropped: %s", quotedName(damaged.string()).c_str());
}

std::shared_ptr<const Pcm> SdlAudioDevice::effect(const std::filesystem::path& file) {
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew)
        if (std::optional<Pcm> decoded = decodeOgg(file))
            entry->second = std::make_shared<const Pcm>(std::move(*decoded));
    return entry->second;
}

bool SdlAudioDevice::playEffect(const std::filesystem::path& file, SoundId id) {
    std::shared_ptr<const Pcm> pcm = effect(file);
    if (!pcm)
        return false;
    const std::scoped_lock lock(mutex_);
    mixer_.play(std::move(pcm), id);
    return true;
}

void SdlAudioDevice::stopEffect(SoundId id) {
    const std::scoped_lock lock(mutex_);
    mixer_.stop(id);
}

void SdlAudioDevice::stopEffects() {
    const std::scoped_lock lock(mutex_);
    mixer_.stopEffects();
}

void SdlAudioDevice::pauseEffects() {
    const std::scoped_lock lock(mutex_);
    mixer_.pauseEffects();
}

void SdlAudioDevice::resumeEffects() {
    const std::scoped_lock lock(mutex_);
    mixer_.resumeEffects();
}

void SdlAudioDevice::setEffectsVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    mixer_.setEffectsVolume(volume);
}

bool SdlAudioDevice::playMusic(const std::filesystem::path& file) {
    {
        const std::scoped_lock lock(mutex_);
        if (damagedTunes_.contains(file)) { // it has been said
            mixer_.playMusic(nullptr);
            return true;
        }
    }
    std::unique_ptr<PcmStream> tune = streamOgg(file); // its headers are read here, not while the output waits
    if (!tune)
        return false;
    const std::scoped_lock lock(mutex_);
    mixer_.playMusic(std::move(tune));
    tune_ = file;
    return true;
}

void SdlAudioDevice::stopMusic() {
    const std::scoped_lock lock(mutex_);
    mixer_.playMusic(nullptr);
}

void SdlAudioDevice::pauseMusic() {
    const std::scoped_lock lock(mutex_);
    mixer_.pauseMusic();
}

void SdlAudioDevice::resumeMusic() {
    const std::scoped_lock lock(mutex_);
    mixer_.resumeMusic();
}

void SdlAudioDevice::setMusicVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    mixer_.setMusicVolume(volume);
}

} // namespace engine
