// Measures what filling the scenes' frames on the processor costs, on threads as the window fills them, for the choices
// that only change speed and that no test can see.

#include "bench/FillCost.h"

#include "Flight.h"
#include "Replay.h"
#include "Sandbox.h"
#include "app/Navigation.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/fill/ThreadedDevice.h"
#include "levels/Catalogue.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

namespace sim {
namespace {

using namespace engine;

/// Of the calling thread and of the process: the helpers' time is the process's less the caller's.
double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Fills as the window's device does on the processor, with the pixels worth sharing that each way tries.
class SharingDevice : public ThreadedDevice {
public:
    using SoftwareDevice::shareDrawsFrom;
    using ThreadedDevice::ThreadedDevice;
};

struct Threshold {
    const char* name;
    float pixelsWorthSharing;
    double cpu = 0, wall = 0;
    long wakeUps = 0;
    int frames = 0;
};

/// Takes turns among the ways frame by frame, so that each sees the same scenes and the same load.
class Thresholds {
public:
    explicit Thresholds(const FillCostDef& def)
        : device_(def.width, def.height, def.threads), renderer_(device_, engine::assets()) {}

    void drawFrame() {
        Threshold& way = ways_[next_++ % ways_.size()];
        device_.shareDrawsFrom(way.pixelsWorthSharing);
        device_.takeWakeUps();
        const double cpuBefore = cpuSeconds(RUSAGE_SELF);
        const auto wallBefore = std::chrono::steady_clock::now();
        renderer_.drawFrame(engine::director());
        device_.submit();
        way.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        way.cpu += cpuSeconds(RUSAGE_SELF) - cpuBefore;
        way.wakeUps += device_.takeWakeUps();
        ++way.frames;
    }

    /// The frames after the window takes a new size, until no buffer is made whole: the longest of them, and how many.
    std::pair<double, int> afterANewSize(const FillCostDef& def) {
        device_.shareDrawsFrom(SoftwareDevice::pixelsWorthSharing);
        toggled_ = !toggled_;
        const int width = def.width - (toggled_ ? 8 : 0), height = def.height - (toggled_ ? 12 : 0);
        device_.resize(width, height);
        device_.showIn({static_cast<float>(width), static_cast<float>(height)});
        double longest = 0;
        int frames = 0;
        for (; frames < 12; ++frames) {
            const auto before = std::chrono::steady_clock::now();
            renderer_.drawFrame(engine::director());
            device_.submit();
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
            if (frames > 0 && renderer_.buffers().drawn == 0)
                break;
        }
        return {longest, frames};
    }

    const Image& image() { return device_.image(); }
    const std::array<Threshold, 3>& ways() const { return ways_; }
    /// What was counted so far, as though nothing had been.
    void forget() {
        for (Threshold& way : ways_)
            way = {way.name, way.pixelsWorthSharing};
    }

private:
    SharingDevice device_;
    Renderer renderer_;
    std::array<Threshold, 3> ways_{{{"at its value", SoftwareDevice::pixelsWorthSharing},
                                    {"at none", 0},
                                    {"at four times", 4 * SoftwareDevice::pixelsWorthSharing}}};
    std::size_t next_ = 0;
    bool toggled_ = false;
};

std::optional<int> levelNumber(const std::string& scene) {
    int level = 0;
    const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), level);
    return error == std::errc{} && end == scene.data() + scene.size() ? std::optional(level) : std::nullopt;
}

void measureScene(const FillCostDef& def, const std::string& scene) {
    Sandbox sandbox({.frame = {static_cast<float>(def.width), static_cast<float>(def.height)}});
    Thresholds ways(def);
    const std::optional<int> level = levelNumber(scene);
    std::optional<Flight> flight;
    if (level) {
        const auto file = def.flights / (std::string(game::Catalogue::entries().at(*level).className) + ".txt");
        if (!exists(file))
            throw std::runtime_error("there is no " + file.string());
        flight = loadFlight(file);
        game::openLevel(*level);
    } else {
        sandbox.open(scene);
    }
    std::optional<Run> run;
    if (level)
        run.emplace(dynamic_cast<game::Level&>(*director().scene()));
    // What a first frame decodes and buffers is another measure's.
    for (int frame = 0; frame < 3; ++frame) {
        sandbox.tick();
        ways.drawFrame();
    }
    ways.forget();
    for (int frame = 0; frame < def.frames && (!run || isWorthFollowing(*run, *flight)); ++frame) {
        if (run)
            run->follow(*flight);
        else
            sandbox.tick();
        ways.drawFrame();
    }
    if (!def.shots.empty() && !savePng(ways.image(), def.shots / (scene + ".png")))
        throw std::runtime_error("could not save " + (def.shots / (scene + ".png")).string());
    double longest = 0;
    int frames = 0;
    for (int resize = 0; resize < 4; ++resize) {
        const auto [took, after] = ways.afterANewSize(def);
        longest = std::max(longest, took);
        frames = std::max(frames, after);
    }
    std::printf("%-24s", scene.c_str());
    for (const Threshold& way : ways.ways())
        std::printf(" %6.2f %6.2f %5.1f", way.cpu / way.frames * 1e3, way.wall / way.frames * 1e3,
                    static_cast<double>(way.wakeUps) / way.frames);
    std::printf(" %7.2f %3d\n", longest * 1e3, frames);
}

} // namespace

void measureFillCost(const FillCostDef& def) {
    std::printf("%d x %d on %d threads; a frame's processor ms, wall ms and wake-ups, with the pixels worth sharing\n",
                def.width, def.height, def.threads);
    std::printf("%-24s", "");
    for (const char* way : {"at 8192", "at 0", "at 32768"})
        std::printf(" %-19s", way);
    std::printf(" %s\n", "after a new size: longest ms, frames");
    for (const std::string& scene : def.scenes) {
        std::fprintf(stderr, "bench: %s\n", scene.c_str());
        measureScene(def, scene);
    }
}

} // namespace sim
