// Opens a window and times a window's worth of pixels laid each way the renderer lays them, and checks that the ways
// that copy a buffer give the same pixels.

#include "bench/PixelCost.h"

#include "engine/render/window/SdlDevice.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {
namespace {

using engine::SdlDevice;

/// Of the whole process: the software rasteriser's threads count, which is where its pixels are filled.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Opaque or not, every texel differs from its neighbours, so that filtering has something to blend.
engine::Image patterned(int width, int height, std::uint8_t alpha) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto level = [&](int seed) {
                return static_cast<std::uint8_t>(((x * seed + y * (seed + 6)) ^ (x * y)) % (alpha + 1));
            };
            image.pixels[static_cast<std::size_t>(y * width + x)] = {level(7), level(13), level(29), alpha};
        }
    return image;
}

struct Way {
    const char* name;
    std::function<void()> lay;                 ///< One window's worth.
    std::optional<SdlDevice::Copying> copying; ///< For the ways that copy the buffer.
    std::vector<double> cpu, wall;             ///< A frame's, in seconds, one for each round.
};

struct Window {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
};

Window openWindow(const PixelCostDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    Window opened;
    opened.window.reset(SDL_CreateWindow("Quorvane pixel cost", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         def.width, def.height, SDL_WINDOW_OPENGL));
    // As the game's, less the wait for the display, which would hide what a frame costs.
    if (opened.window)
        opened.renderer.reset(
            SDL_CreateRenderer(opened.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!opened.renderer)
        throw std::runtime_error(std::string("cannot draw in a window: ") + SDL_GetError());
    return opened;
}

std::vector<std::uint8_t> readBack(SDL_Renderer* renderer, const PixelCostDef& def) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(def.width) * def.height * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), def.width * 4);
    return pixels;
}

/// What the window shows of a frame, once the device has laid it there.
std::vector<std::uint8_t> readBackLaid(SdlDevice& device, SDL_Renderer* renderer, const PixelCostDef& def) {
    device.layFrame();
    // SDL reads within the viewport; the next frame sets it again.
    SDL_RenderSetViewport(renderer, nullptr);
    std::vector<std::uint8_t> pixels = readBack(renderer, def);
    SDL_RenderPresent(renderer);
    return pixels;
}

/// A frame of flat cells of colour, as many whatever the output's size.
void drawCells(SdlDevice& device, const engine::DeviceTexture& white) {
    constexpr int columns = 4, rows = 6;
    const engine::Size output = device.outputSize();
    const engine::Size cell{output.width / columns, output.height / rows};
    device.beginFrame();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const engine::Rect at{{cell.width * column, cell.height * row}, cell};
            auto quad = engine::RenderDevice::quadOver(at, output);
            for (engine::Vertex& corner : quad) {
                corner.color = {static_cast<std::uint8_t>(40 * column + 20), static_cast<std::uint8_t>(30 * row),
                                static_cast<std::uint8_t>(200 - 30 * row), 255};
                corner.texel = {0.5f, 0.5f};
            }
            device.draw(white, quad);
        }
}

/// Whether a frame drawn at half the viewport's side, laid over a letterboxed viewport, shows what one drawn at its
/// pixels does: the same colour in each cell away from its edges, where filtering blends neighbours, and black around.
bool halfScaleShowsTheFullFrame(SdlDevice& device, SDL_Renderer* renderer, const PixelCostDef& def) {
    const auto white = device.createTexture(1, 1);
    white->upload(engine::Image(1, 1, {255, 255, 255, 255}), 0, 0);
    const engine::Rect viewport{{4, 6}, {static_cast<float>(def.width - 8), static_cast<float>(def.height - 12)}};
    device.setViewport(viewport);
    std::vector<std::vector<std::uint8_t>> shown;
    for (const float scale : {1.0f, 0.5f}) {
        device.setFrameScale(scale);
        drawCells(device, *white);
        shown.push_back(readBackLaid(device, renderer, def));
    }
    device.setFrameScale(1);
    // Within a few pixels of a cell's edge the two blend differently; the frame's edges count as cells' too.
    constexpr float blended = 3;
    const float cellWidth = viewport.size.width / 4, cellHeight = viewport.size.height / 6;
    const auto nearEdge = [&](float offset, float cell) {
        const float within = std::fmod(offset, cell);
        return within < blended || cell - within < blended;
    };
    int differing = 0;
    for (int y = 0; y < def.height; ++y)
        for (int x = 0; x < def.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - viewport.origin.x;
            const float dy = static_cast<float>(y) + 0.5f - viewport.origin.y;
            const bool inside = dx > 0 && dy > 0 && dx < viewport.size.width && dy < viewport.size.height;
            if (inside && (nearEdge(dx, cellWidth) || nearEdge(dy, cellHeight)))
                continue;
            const std::size_t at = (static_cast<std::size_t>(y) * def.width + x) * 4;
            for (std::size_t channel = 0; channel < 3; ++channel)
                if (std::abs(shown[0][at + channel] - shown[1][at + channel]) > 1 ||
                    (!inside && shown[1][at + channel] != 0)) {
                    ++differing;
                    break;
                }
        }
    if (differing > 0)
        std::printf("%d pixels away from the cells' edges differ between the frame drawn at half and at full scale\n",
                    differing);
    device.setViewport({{0, 0}, {static_cast<float>(def.width), static_cast<float>(def.height)}});
    return differing == 0;
}

} // namespace

void measurePixelCost(const PixelCostDef& def) {
    Window window = openWindow(def);
    SDL_Renderer* renderer = window.renderer.get();
    SdlDevice device(*renderer);
    // Every way is measured at the window's own pixels, whatever the rasteriser's threads.
    device.setFrameScale(1);
    const engine::Size size{static_cast<float>(def.width), static_cast<float>(def.height)};
    const engine::Rect whole{{0, 0}, size};
    device.setViewport(whole);

    const auto opaque = device.createTexture(def.width, def.height);
    opaque->upload(patterned(def.width, def.height, 255), 0, 0);
    const auto translucent = device.createTexture(def.width, def.height);
    translucent->upload(patterned(def.width, def.height, 160), 0, 0);
    // The buffer, as the renderer keeps one: a target drawn into once, and one that a larger window left, of which
    // this window's part is drawn into and laid.
    const auto quad = engine::RenderDevice::quadOver(whole, size);
    const auto drawnBuffer = [&](engine::Size atLeast) {
        engine::RenderTarget target = device.createTarget(atLeast);
        device.beginTarget(*target.texture, size);
        device.drawOpaque(*opaque, quad);
        device.endTarget();
        return target;
    };
    const engine::RenderTarget buffer = drawnBuffer(size);
    const engine::RenderTarget larger = drawnBuffer({size.width * 2, size.height * 2});
    auto additive = quad;
    for (engine::Vertex& corner : additive)
        corner.color = {160, 160, 160, 0};

    const auto copy = [&] { device.copyOpaque(*buffer.texture, buffer.size, whole); };
    const auto copyPart = [&] { device.copyOpaque(*larger.texture, larger.size, whole); };
    std::vector<Way> ways{
        {"nothing: a frame cleared and presented", [] {}, {}, {}, {}},
        {"the buffer, filtered quad without blending", copy, SdlDevice::Copying::FilteredQuad, {}, {}},
        {"the buffer, unfiltered quad without blending", copy, SdlDevice::Copying::UnfilteredQuad, {}, {}},
        {"its part of one twice as large, unfiltered", copyPart, SdlDevice::Copying::UnfilteredQuad, {}, {}},
        {"a picture, filtered quad without blending", [&] { device.drawOpaque(*opaque, quad); }, {}, {}, {}},
        {"a picture, filtered quad, blended", [&] { device.draw(*translucent, quad); }, {}, {}, {}},
        {"a picture, filtered quad, additive", [&] { device.draw(*opaque, additive); }, {}, {}, {}},
    };
    if (device.canBlit())
        ways.insert(ways.begin() + 3,
                    {"the buffer, blit between framebuffers", copy, SdlDevice::Copying::Blit, {}, {}});

    const auto frame = [&](Way& way, int windows) {
        if (way.copying)
            device.setCopying(*way.copying);
        device.beginFrame();
        for (int i = 0; i < windows; ++i)
            way.lay();
        device.submit();
    };
    // Each way that copies the buffer must give what the filtered quad gives.
    std::vector<std::uint8_t> reference;
    std::vector<std::string> differing;
    for (Way& way : ways) {
        if (!way.copying)
            continue;
        frame(way, 1);
        const auto pixels = readBack(renderer, def);
        SDL_RenderPresent(renderer);
        if (reference.empty())
            reference = pixels;
        else if (pixels != reference)
            differing.emplace_back(way.name);
    }

    const bool scaledAgrees = halfScaleShowsTheFullFrame(device, renderer, def);

    for (int round = 0; round < def.rounds; ++round) {
        for (Way& way : ways) {
            for (int i = 0; i < 5; ++i) {
                frame(way, def.windows);
                SDL_RenderPresent(renderer);
            }
            const double cpuBefore = cpuSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            for (int i = 0; i < def.frames; ++i) {
                SDL_PumpEvents();
                frame(way, def.windows);
                SDL_RenderPresent(renderer);
            }
            way.cpu.push_back((cpuSeconds() - cpuBefore) / def.frames);
            way.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count() /
                               def.frames);
        }
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    double load = 0;
    getloadavg(&load, 1);
    std::printf("%d x %d, %d windows a frame, %d frames of each way in each of %d rounds, through %s; load %.1f\n",
                def.width, def.height, def.windows, def.frames, def.rounds, info.name, load);
    std::printf("%-46s %12s %12s\n", "a window's worth, over a frame of nothing", "CPU, ms", "wall, ms");
    const double floorCpu = median(ways.front().cpu), floorWall = median(ways.front().wall);
    std::printf("%-46s %12.2f %12.2f  (the whole frame)\n", ways.front().name, floorCpu * 1e3, floorWall * 1e3);
    for (auto way = ways.begin() + 1; way != ways.end(); ++way)
        std::printf("%-46s %12.2f %12.2f\n", way->name, (median(way->cpu) - floorCpu) / def.windows * 1e3,
                    (median(way->wall) - floorWall) / def.windows * 1e3);
    if (differing.empty())
        std::printf("every way of copying the buffer gives the filtered quad's pixels\n");
    for (const std::string& name : differing)
        std::printf("differs from the filtered quad's pixels: %s\n", name.c_str());
    if (scaledAgrees)
        std::printf("a frame drawn at half scale shows the full frame's pixels\n");
}

} // namespace sim
