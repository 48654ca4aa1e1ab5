// The sound as the player hears it: effects and tunes mixed, played silently where there is no device, a damaged tune
// dropped.

#include "engine/Log.h"
#include "engine/audio/Ogg.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/render/RenderFixture.h"
#include "tools/fuzz/OggPages.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

using AudioTest = RenderFixture;

TEST_F(AudioTest, KeepsItsStateWithoutADevice) {
    writeFile("tune.ogg", "");
    audio().playMusic("tune.ogg");
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    audio().setMusicVolume(1.5f);
    EXPECT_EQ(audio().musicVolume(), 1);
    audio().setMusicVolume(-0.1f);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(AudioTest, WithoutAnOutputItSaysSoInOneLineAndPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    SdlAudioDevice device;
    EXPECT_FALSE(device.open());
    const std::filesystem::path resources = RESOURCES_DIR;
    EXPECT_TRUE(device.playEffect(resources / "coin.ogg", 1));
    EXPECT_TRUE(device.playMusic(resources / "laststagemusic.ogg"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("no sound device, playing silently: "));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST_F(AudioTest, WithoutARuntimeFolderTheOutputLeavesNothingInTheTemporaryFolder) {
    // Started from a shell with no runtime folder, as a root login or a container gives one, a sound server's library
    // made a folder of its own in the temporary folder, and left it there when the game ended.
    const std::filesystem::path temporary = folder / "tmp", home = folder / "home";
    std::filesystem::create_directories(temporary);
    std::filesystem::create_directories(home);
    const auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<const char*, std::optional<std::string>>(name, value ? std::optional(value) : std::nullopt);
    };
    const std::vector saved = {kept("XDG_RUNTIME_DIR"), kept("SDL_AUDIODRIVER"), kept("TMPDIR"), kept("HOME")};
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("SDL_AUDIODRIVER");
    setenv("TMPDIR", temporary.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    testing::internal::CaptureStderr(); // this machine may have no sound device
    {
        SdlAudioDevice device;
        device.open();
    }
    testing::internal::GetCapturedStderr();
    for (const auto& [name, value] : saved)
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temporary))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::IsEmpty());
}

TEST_F(AudioTest, TheOutputPlaysEveryBuiltSoundAndRefusesABrokenOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());

    // The tunes are streamed, and too long to be decoded whole as effects are.
    const std::set<std::filesystem::path> tunes = {"laststagemusic.ogg", "wonder_dog.ogg"};
    SoundId id = 0;
    for (const auto& file : std::filesystem::directory_iterator(RESOURCES_DIR)) {
        if (file.path().extension() == ".ogg") {
            EXPECT_NE(device.playEffect(file, ++id), tunes.contains(file.path().filename())) << file;
            EXPECT_TRUE(device.playMusic(file)) << file;
        }
    }
    EXPECT_GT(id, tunes.size());
    writeFile("broken.ogg", "OggS and no more");
    writeFile("text.ogg", "this is no sound, whatever its name says");
    // A cut file plays up to the cut, and would then stop or start over without a word.
    const auto tune = std::filesystem::path(RESOURCES_DIR) / "laststagemusic.ogg";
    std::filesystem::copy_file(tune, folder / "cut.ogg");
    std::filesystem::resize_file(folder / "cut.ogg", std::filesystem::file_size(tune) * 3 / 4);
    for (const char* broken : {"broken.ogg", "text.ogg", "cut.ogg"}) {
        EXPECT_FALSE(device.playEffect(folder / broken, ++id)) << broken;
        EXPECT_FALSE(device.playMusic(folder / broken)) << broken;
    }
}

// A mono effect streamed as a tune: brought to stereo, it starts over exactly where the file ends.
TEST_F(AudioTest, AStreamedTuneLoopsWithoutAGap) {
    const auto file = std::filesystem::path(RESOURCES_DIR) / "coin.ogg";
    const std::optional<Pcm> whole = decodeOgg(file);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->channels, 1);
    const std::size_t frames = whole->frames();
    EXPECT_NEAR(static_cast<double>(frames) / outputRate, 0.626, 0.01);

    Mixer mixer;
    mixer.playMusic(streamOgg(file));
    std::vector<std::int16_t> out(2 * frames * outputChannels + 2);
    mixer.mix(out);
    const auto loudest = std::ranges::max(out, {}, [](std::int16_t sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(loudest), 1000);
    EXPECT_LT(std::abs(loudest), 32767) << "clipped";
    for (std::size_t i = 0; i < frames * outputChannels; ++i) {
        ASSERT_EQ(out[i + frames * outputChannels], out[i]) << "sample " << i;
        ASSERT_EQ(out[i], out[i ^ 1]) << "mono is heard from both sides, sample " << i;
    }
}

/// A fifth of a second of a loud tone, encoded as the art's sounds are.
std::filesystem::path writeTone(const std::filesystem::path& folder, int rate, int channels) {
    const auto frames = static_cast<std::size_t>(rate / 5);
    std::vector<std::int16_t> samples;
    for (std::size_t frame = 0; frame < frames; ++frame)
        samples.insert(samples.end(), static_cast<std::size_t>(channels),
                       static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * frame / rate)));
    const auto name = folder / ("tone" + std::to_string(rate) + "x" + std::to_string(channels));
    std::ofstream wav(name.string() + ".wav", std::ios::binary);
    const auto word = [&](std::uint32_t value, int bytes) { wav.write(reinterpret_cast<const char*>(&value), bytes); };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    wav << "RIFF";
    word(36 + dataSize, 4);
    wav << "WAVEfmt ";
    word(16, 4), word(1, 2), word(channels, 2), word(rate, 4), word(rate * channels * 2, 4), word(channels * 2, 2);
    word(16, 2);
    wav << "data";
    word(dataSize, 4);
    wav.write(reinterpret_cast<const char*>(samples.data()), dataSize);
    wav.close();
    const std::string encode = "oggenc -Q -o '" + name.string() + ".ogg' '" + name.string() + ".wav'";
    EXPECT_EQ(std::system(encode.c_str()), 0) << encode;
    return name.string() + ".ogg";
}

/// A copy of one of our sounds, edited, whose pages pass their checksums again as a file damaged with care would.
std::filesystem::path damagedCopy(const std::filesystem::path& to, const char* sound,
                                  const std::function<void(std::vector<std::uint8_t>&)>& edit) {
    std::ifstream in(std::filesystem::path(RESOURCES_DIR) / sound, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    edit(bytes);
    resealOggPages(bytes);
    std::ofstream(to, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    return to;
}

// No sound of ours has another rate, or other channels than one or two, and an effect lasts seconds: anything else is
// damage, refused before it is decoded, where converting it or making room for it could take gigabytes.
TEST_F(AudioTest, RefusesSoundsOfFormatsOrLengthsThatNoneOfOursHas) {
    constexpr std::size_t rateAt = 40; // in the first page, the header's
    const auto setRate = [&](std::uint32_t rate) {
        return [rate](std::vector<std::uint8_t>& bytes) { std::memcpy(&bytes[rateAt], &rate, sizeof rate); };
    };
    const auto claimHours = [](std::vector<std::uint8_t>& bytes) {
        constexpr std::size_t granuleAt = 6; // samples until the page's end
        const std::int64_t frames = std::int64_t{3600} * outputRate;
        const std::size_t lastPage =
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).rfind("OggS");
        std::memcpy(&bytes[lastPage + granuleAt], &frames, sizeof frames);
    };
    const std::filesystem::path refused[] = {
        writeTone(folder, 22050, 1),
        writeTone(folder, outputRate, 4),
        damagedCopy(folder / "at1Hz.ogg", "coin.ogg", setRate(1)),
        damagedCopy(folder / "at48kHz.ogg", "laststagemusic.ogg", setRate(48000)),
        damagedCopy(folder / "hourlong.ogg", "hudlayerlevelcleared.ogg", claimHours),
    };
    for (const auto& file : refused) {
        EXPECT_FALSE(decodeOgg(file)) << file.filename();
        EXPECT_EQ(streamOgg(file) == nullptr, file.filename() != "hourlong.ogg") << file.filename();
    }
    const std::optional<Pcm> tone = decodeOgg(writeTone(folder, outputRate, 2));
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->channels, 2);
    EXPECT_EQ(tone->frames(), outputRate / 5);
}

/// Standard error goes to a file while this lives, which can be read as it grows.
class StderrToFile {
public:
    explicit StderrToFile(std::filesystem::path file) : file_(std::move(file)), saved_(dup(STDERR_FILENO)) {
        const int to = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(to, STDERR_FILENO);
        close(to);
    }
    ~StderrToFile() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StderrToFile(const StderrToFile&) = delete;
    StderrToFile& operator=(const StderrToFile&) = delete;

    std::string text() const {
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path file_;
    int saved_;
};

// A byte of the codebooks changed: the headers pass, the first read fails, and a second pass would divide by zero.
TEST_F(AudioTest, ADamagedTuneIsDroppedWithOneLineAndPlayGoesOn) {
    const auto tune = damagedCopy(folder / "damaged.ogg", "coin.ogg", [](auto& bytes) { bytes[690] ^= 0x80; });
    EXPECT_FALSE(decodeOgg(tune));
    Mixer mixer;
    mixer.playMusic(streamOgg(tune));
    std::vector<std::int16_t> out(outputRate * outputChannels);
    mixer.mix(out);
    mixer.mix(out);
    EXPECT_TRUE(mixer.droppedDamagedTune());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const StderrToFile said(folder / "said.txt");
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    ASSERT_TRUE(device.playMusic(tune));
    for (int wait = 0; wait < 500 && said.text().empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(device.playMusic(tune)) << "plays silently, once said";
    EXPECT_TRUE(device.playEffect(std::filesystem::path(RESOURCES_DIR) / "coin.ogg", 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(said.text(), "damaged tune, dropped: " + quotedName(tune.string()) + "\n");
}

TEST_F(AudioTest, ATuneThatReadsCleanlyButCannotBeSoughtRewindsAndReadsAgain) {
    // Found by fuzzing: it opens and reads to its end without a fault, but seeking back to its start made the decoder
    // move a negative number of bytes. The sanitizers see that; here the second pass must come out as the first.
    const std::unique_ptr<PcmStream> tune =
        streamOgg(std::filesystem::path(TESTS_DIR) / "engine/audio/seek_overrun.ogg");
    ASSERT_TRUE(tune);
    const auto readToEnd = [&] {
        std::vector<std::int16_t> all;
        std::vector<std::int16_t> block(4096);
        for (std::size_t got; (got = tune->read(block)) > 0;)
            all.insert(all.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
        return all;
    };
    const std::vector<std::int16_t> first = readToEnd();
    ASSERT_FALSE(tune->damaged());
    ASSERT_TRUE(tune->rewind());
    EXPECT_EQ(readToEnd(), first);
}

} // namespace
} // namespace engine
