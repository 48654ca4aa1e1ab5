#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// What the output plays: 16-bit samples, left and right interleaved, at this rate.
constexpr int outputRate = 44100;
constexpr int outputChannels = 2;

/// A sound decoded whole at the output's rate, in one channel or in two interleaved. Most effects are mono, and kept
/// so they take half the memory.
struct Pcm {
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// A sound decoded as it plays, such as a tune, in the output's format.
class PcmStream {
public:
    virtual ~PcmStream() = default;
    /// Fills `out` from the start with whole frames and says how many samples it wrote: fewer than it holds only at
    /// the end of the sound, or where it turns out to be damaged.
    virtual std::size_t read(std::span<std::int16_t> out) = 0;
    /// Back to the start. False if it cannot go there, as a damaged one cannot.
    virtual bool rewind() = 0;
    /// Whether a read has found the sound damaged. Nothing reads it again then, nor rewinds it.
    virtual bool damaged() const = 0;
};

/// Sums what is playing into the output: up to `channelCount` effects, where the oldest gives way to a new one, and one
/// tune that loops, each kind with its own volume, clipped at full scale. It knows no device and no thread; whoever
/// shares it between threads locks it.
class Mixer {
public:
    static constexpr std::size_t channelCount = 24;

    /// The mixer holds `effect` while it plays, so it lives until it has played or has been stopped. Whoever keeps
    /// effects should keep them past the mixer, though: the last hold let go would free a sound on the output's thread.
    void play(std::shared_ptr<const Pcm> effect, SoundId id);
    /// Does nothing once another sound has taken its channel.
    void stop(SoundId id);
    void stopEffects();
    /// Holds what plays now; effects started later play.
    void pauseEffects();
    void resumeEffects();
    /// 0..1, for every effect, also those playing.
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }

    /// Starts it from where it stands, unpaused. Null stops the tune.
    void playMusic(std::unique_ptr<PcmStream> tune);
    /// Whether the tune last given was dropped because it turned out damaged as it played.
    bool droppedDamagedTune() const { return tuneDamaged_; }
    void pauseMusic() { musicPaused_ = true; }
    void resumeMusic() { musicPaused_ = false; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }

    /// Overwrites `out` with the next frames, left and right interleaved, and moves on by as much.
    void mix(std::span<std::int16_t> out);

private:
    /// Frames mixed at a time, on the stack.
    static constexpr std::size_t blockFrames = 256;
    using Block = std::array<float, blockFrames * outputChannels>;

    struct Channel {
        std::shared_ptr<const Pcm> effect; ///< Null while free.
        std::size_t next = 0;              ///< The next frame to play.
        SoundId id = 0;
        bool paused = false;
    };

    void addEffects(Block& sum, std::size_t frames);
    void addMusic(Block& sum, std::size_t frames);

    std::array<Channel, channelCount> channels_{};
    float effectsVolume_ = 1;
    std::unique_ptr<PcmStream> music_;
    float musicVolume_ = 1;
    bool musicPaused_ = false;
    bool tuneDamaged_ = false;
};

} // namespace engine
