// Fills a window's frames on the processor and lays each into the window's own surface.

#include "engine/render/window/SdlSoftwareDevice.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
namespace {

/// Row `y` of the pixels that a frame is laid into.
std::uint32_t* rowOf(void* pixels, int pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
}

/// The frame's rows, whose bytes are red, green, blue and alpha, into rows of words 0xAARRGGBB, blocks of them on
/// each thread.
void copySwapped(const Image& frame, void* into, int pitch, Bands& bands) {
    bands.split(frame.height, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            swapRow(reinterpret_cast<const std::uint32_t*>(&frame.at(0, y)), rowOf(into, pitch, y), frame.width);
    });
}

/// Lays `frame` over the whole of `width` by `height` pixels, stretched as `stretchRow` stretches and swapped as
/// `copySwapped` swaps. Each row is stretched into a row of its thread's own and swapped from there while it is at
/// hand.
void layStretched(const Image& frame, int width, int height, void* into, int pitch, Bands& bands) {
    bands.split(height, [&](int first, int last) {
        thread_local std::vector<std::uint32_t> stretched;
        stretched.resize(static_cast<std::size_t>(width));
        for (int y = first; y < last; ++y) {
            stretchRow(stretched.data(), frame, width, height, y);
            swapRow(stretched.data(), rowOf(into, pitch, y), width);
        }
    });
}

/// A side of the viewport in whole pixels, as a frame is shown over it.
int shown(float side) {
    return std::max(1, static_cast<int>(side));
}

/// Whether the swap's words, 0xAARRGGBB, are the surface's pixels as they stand.
bool takesSwappedWords(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_ARGB8888 || surface.format->format == SDL_PIXELFORMAT_RGB888;
}

} // namespace

SdlSoftwareDevice::SdlSoftwareDevice(SDL_Window& window, SDL_Renderer& renderer, int threads)
    : ThreadedDevice(1, 1, threads), window_(&window), renderer_(&renderer) {}

SdlSoftwareDevice::~SdlSoftwareDevice() = default;

bool SdlSoftwareDevice::canShowIn(SDL_Window& window) {
    return SDL_GetWindowSurface(&window) != nullptr;
}

void SdlSoftwareDevice::layOut() {
    const Rect& viewport = this->viewport();
    const auto filled = [&](float side) { return std::max(1, static_cast<int>(std::round(side * scale()))); };
    if (const Size frame = frameSize(); static_cast<float>(filled(viewport.size.width)) != frame.width ||
                                        static_cast<float>(filled(viewport.size.height)) != frame.height)
        resize(filled(viewport.size.width), filled(viewport.size.height));
    keepSharpAt({static_cast<float>(shown(viewport.size.width)), static_cast<float>(shown(viewport.size.height))});
    showIn(viewport.size);
}

void SdlSoftwareDevice::layFrame() {
    // Fetched each time: SDL makes the surface anew when the window changes size, and frees the one before.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        warn("cannot show a frame: %s", escapedText(SDL_GetError()).c_str());
        return;
    }
    fillQueued();
    const Rect& view = viewport();
    // A frame that kept what it drew sharp is shown a row at a time: the frame stretched, and that laid over it.
    const bool sharp = keptSharp();
    const Size frame = frameSize();
    const bool stretched = frame.width < static_cast<float>(shown(view.size.width)) ||
                           frame.height < static_cast<float>(shown(view.size.height));
    // What was kept sharp has the pixels that the viewport had as it was drawn.
    const Size laid =
        sharp       ? outputSize()
        : stretched ? Size{static_cast<float>(shown(view.size.width)), static_cast<float>(shown(view.size.height))}
                    : frame;
    const int shownWidth = static_cast<int>(laid.width), shownHeight = static_cast<int>(laid.height);
    // Only the bars beside the frame: the frame covers the rest.
    const int width = surface->w, height = surface->h;
    const int left = static_cast<int>(view.origin.x), top = static_cast<int>(view.origin.y);
    const SDL_Rect bars[]{{0, 0, width, top},
                          {0, top + shownHeight, width, height - top - shownHeight},
                          {0, top, left, shownHeight},
                          {left + shownWidth, top, width - left - shownWidth, shownHeight}};
    SDL_FillRects(surface, bars, 4, SDL_MapRGB(surface->format, 0, 0, 0));
    const auto lay = [&](void* pixels, int pitch) {
        const auto started = std::chrono::steady_clock::now();
        if (sharp)
            bands().split(shownHeight, [&](int first, int last) {
                thread_local std::vector<std::uint32_t> row;
                row.resize(static_cast<std::size_t>(shownWidth));
                for (int y = first; y < last; ++y) {
                    showRow(row.data(), y);
                    swapRow(row.data(), rowOf(pixels, pitch, y), shownWidth);
                }
            });
        else if (stretched)
            layStretched(image(), shownWidth, shownHeight, pixels, pitch, bands());
        else
            copySwapped(image(), pixels, pitch, bands());
        tookLaying(std::chrono::steady_clock::now() - started);
    };
    SDL_Rect area{left, top, shownWidth, shownHeight};
    // A size that the window took since the frame was laid out leaves it reaching past the surface until the next.
    const bool fits = left >= 0 && top >= 0 && left + shownWidth <= width && top + shownHeight <= height;
    if (fits && takesSwappedWords(*surface)) {
        if (SDL_LockSurface(surface) == 0) {
            lay(rowOf(surface->pixels, surface->pitch, top) + left, surface->pitch);
            SDL_UnlockSurface(surface);
        }
    } else {
        staged_.resize(static_cast<std::size_t>(shownWidth) * static_cast<std::size_t>(shownHeight));
        lay(staged_.data(), shownWidth * 4);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> staged(
            SDL_CreateRGBSurfaceWithFormatFrom(staged_.data(), shownWidth, shownHeight, 32, shownWidth * 4,
                                               SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
        if (staged) {
            SDL_SetSurfaceBlendMode(staged.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(staged.get(), nullptr, surface, &area);
        }
    }
}

void SdlSoftwareDevice::present() {
    // Nothing was drawn through the renderer, so its present hands the window's surface to the display as it is.
    SDL_RenderPresent(renderer_);
}

std::optional<WindowDevice::Spent> SdlSoftwareDevice::takeTimeSpent() {
    const TimeFilling filling = takeTimeFilling();
    return Spent{.filling = filling.all, .keptSharp = filling.keptSharp, .laying = takeTimeLaying()};
}

} // namespace engine
