// Sums the effects that are playing and the looping tune into one buffer for the output, giving the oldest effect's
// channel to a new one, so that no burst of explosions outgrows the channels.

#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Mixer::play(std::shared_ptr<const Pcm> effect, SoundId id) {
    auto channel = std::ranges::find_if(channels_, [](const Channel& each) { return !each.effect; });
    if (channel == channels_.end()) // ids grow, so the smallest is the oldest
        channel = std::ranges::min_element(channels_, {}, &Channel::id);
    *channel = {.effect = std::move(effect), .id = id};
}

void Mixer::stop(SoundId id) {
    for (Channel& channel : channels_)
        if (channel.effect && channel.id == id)
            channel = {};
}

void Mixer::stopEffects() {
    channels_.fill({});
}

void Mixer::pauseEffects() {
    for (Channel& channel : channels_)
        channel.paused = channel.effect != nullptr;
}

void Mixer::resumeEffects() {
    for (Channel& channel : channels_)
        channel.paused = false;
}

void Mixer::playMusic(std::unique_ptr<PcmStream> tune) {
    music_ = std::move(tune);
    musicPaused_ = false;
    tuneDamaged_ = false;
}

void Mixer::mix(std::span<std::int16_t> out) {
    constexpr float lowest = std::numeric_limits<std::int16_t>::min();
    constexpr float highest = std::numeric_limits<std::int16_t>::max();
    while (!out.empty()) {
        const std::size_t frames = std::min(blockFrames, out.size() / outputChannels);
        if (frames == 0) // half a frame: nothing can go there
            break;
        Block sum{};
        addEffects(sum, frames);
        addMusic(sum, frames);
        const std::size_t samples = frames * outputChannels;
        for (std::size_t i = 0; i < samples; ++i)
            out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(sum[i], lowest, highest)));
        out = out.subspan(samples);
    }
    std::ranges::fill(out, 0);
}

void Mixer::addEffects(Block& sum, std::size_t frames) {
    for (Channel& channel : channels_) {
        if (!channel.effect || channel.paused)
            continue;
        const Pcm& effect = *channel.effect;
        const std::size_t count = std::min(frames, effect.frames() - channel.next);
        const std::int16_t* from = effect.samples.data() + channel.next * effect.channels;
        for (std::size_t frame = 0; frame < count; ++frame) {
            const std::int16_t* sample = from + frame * effect.channels;
            // Mono is heard from both sides alike.
            sum[frame * 2] += effectsVolume_ * sample[0];
            sum[frame * 2 + 1] += effectsVolume_ * sample[effect.channels - 1];
        }
        channel.next += count;
        if (channel.next == effect.frames())
            channel = {};
    }
}

void Mixer::addMusic(Block& sum, std::size_t frames) {
    if (!music_ || musicPaused_)
        return;
    std::array<std::int16_t, blockFrames * outputChannels> tune{};
    const std::size_t wanted = frames * outputChannels;
    std::size_t got = 0;
    bool rewound = false; ///< And nothing read since.
    while (got < wanted) {
        const std::size_t read = music_->read(std::span(tune).subspan(got, wanted - got));
        got += read;
        if (got == wanted)
            break;
        // What a damaged tune gave is played, and it ends there: the decoder might not survive a second pass over it.
        if (music_->damaged()) {
            music_.reset();
            tuneDamaged_ = true;
            break;
        }
        // At its end the tune starts over at once. One that gives nothing even from its start would loop for ever.
        if ((rewound && read == 0) || !music_->rewind()) {
            music_.reset();
            break;
        }
        rewound = true;
    }
    for (std::size_t i = 0; i < got; ++i)
        sum[i] += musicVolume_ * tune[i];
}

} // namespace engine
