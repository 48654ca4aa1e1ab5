/*
 * Plays the game's effects and its looping tune through SDL_mixer, behind the interface that
 * `Audio` calls. `openMixerDevice` opens the output first and builds a `MixerDevice` only if that
 * works; otherwise it warns and gives null, for which `Audio` puts in the silent base device.
 * Files pass `isWholeOgg` before they are decoded, so a cut Ogg file counts as broken. Decoded
 * effects stay in a map by path, and `playing_` ties the ids from `Audio` to the mixer's channels.
 */
#include "engine/audio/MixerDevice.h"

#include "engine/Log.h"
#include "engine/MutedStderr.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 24;
constexpr int allChannels = -1;
constexpr int forever = -1;

/// Whether the last page of an Ogg file ends both the stream and the file. The mixer plays a cut file up to the cut and
/// stops, or starts it over, without a word. Other kinds of file are left to the mixer.
bool isWholeOgg(const std::filesystem::path& file) {
    constexpr std::size_t headerSize = 27;
    // Header, 255 segment lengths and 255 segments of 255 bytes: 65307. A tail this long holds the
    // whole last page, so a long tune need not be read through.
    constexpr std::size_t largestPage = headerSize + 255 + 255 * 255;
    constexpr char lastPage = 0x04;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0));
    std::string start(4, '\0');
    if (!stream.seekg(0).read(start.data(), 4) || start != "OggS")
        return true;
    std::string tail(std::min(size, largestPage), '\0');
    stream.seekg(static_cast<std::streamoff>(size - tail.size()));
    if (!stream.read(tail.data(), static_cast<std::streamsize>(tail.size())))
        return false;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(tail[at]); };
    // Searches backwards, since "OggS" may also turn up by chance inside a page's data. After a
    // match at 0, `at - 1` wraps round to `npos` and ends the loop.
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos; at = at ? tail.rfind("OggS", at - 1) : at - 1) {
        if (at + headerSize > tail.size() || at + headerSize + byte(at + headerSize - 1) > tail.size())
            continue;
        const std::size_t segments = byte(at + headerSize - 1);
        // The page ends after its header, its table of lengths and the segments these add up to:
        // at 100, with lengths 255 and 10, that is 100 + 27 + 2 + 265 = 394.
        std::size_t end = at + headerSize + segments;
        for (std::size_t i = 0; i < segments; ++i)
            end += byte(at + headerSize + i);
        if (end == tail.size())
            return (tail[at + 5] & lastPage) != 0;
    }
    return false;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool openOutput() {
    const MutedStderr muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
}

/// Takes over the open output. Effects are decoded once and kept; the tune is streamed.
class MixerDevice : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(channelCount); }
    ~MixerDevice() override {
        // The music and the chunks are freed while the mixer is still open; left to the members'
        // own destructors, they would go after `Mix_CloseAudio`.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadEffect(const std::filesystem::path& file) override { return effect(file) != nullptr; }

    bool playEffect(const std::filesystem::path& file, SoundId id) override {
        Mix_Chunk* chunk = effect(file);
        if (!chunk)
            return false;
        int channel = Mix_PlayChannel(allChannels, chunk, 0);
        // Ids from `Audio` grow, so the smallest in `playing_` is the oldest.
        if (channel < 0) // all are busy: the oldest sound gives way
            channel = Mix_PlayChannel(channelOf(std::ranges::min(playing_)), chunk, 0);
        if (channel >= 0)
            playing_[channel] = id;
        // True even if no channel took the sound, as false would have `Audio` report the file as
        // faulty.
        return true;
    }

    void stopEffect(SoundId id) override {
        if (const int channel = channelOf(id); channel < channelCount)
            Mix_HaltChannel(channel);
    }
    void stopEffects() override { Mix_HaltChannel(allChannels); }
    void pauseEffects() override { Mix_Pause(allChannels); }
    void resumeEffects() override { Mix_Resume(allChannels); }
    void setEffectsVolume(float volume) override { Mix_Volume(allChannels, mixerVolume(volume)); }

    bool playMusic(const std::filesystem::path& file) override {
        music_.reset(isWholeOgg(file) ? Mix_LoadMUS(file.c_str()) : nullptr);
        if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0)
            return false;
        // `Audio` counts a new tune as unpaused, so an earlier pause must not hold it.
        Mix_ResumeMusic();
        return true;
    }
    void stopMusic() override { music_.reset(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* effect(const std::filesystem::path& file) {
        // A broken file keeps its null entry, so later calls fail without reading it again.
        const auto [entry, isNew] = effects_.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew)
            entry->second.reset(isWholeOgg(file) ? Mix_LoadWAV(file.c_str()) : nullptr);
        return entry->second.get();
    }

    /// `channelCount` if another sound has taken its place.
    int channelOf(SoundId id) const { return static_cast<int>(std::ranges::find(playing_, id) - playing_.begin()); }

    std::map<std::filesystem::path, Chunk> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::array<SoundId, channelCount> playing_{}; ///< What each channel was last given.
};

} // namespace

std::unique_ptr<AudioDevice> openMixerDevice() {
    if (openOutput())
        return std::make_unique<MixerDevice>();
    warn("no sound device, playing silently: %s", SDL_GetError());
    // Comes after the warning, which still needs SDL's error text, and undoes the start of the
    // audio subsystem, since no `MixerDevice` exists to do so.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace engine
