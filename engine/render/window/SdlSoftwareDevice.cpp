// Fills the window's frames on the processor and shows them in the window's own surface, with no renderer on it.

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

/// The pixels that a frame is laid into: words 0xAARRGGBB, or of 10 bits a channel.
struct LaidInto {
    void* pixels;
    int pitch;
    /// Set in every word laid, where the pixels' fourth byte is an alpha that the display reads (a window of a 32-bit
    /// visual, as a player may name one to SDL, which a compositor lays over what is behind it): the frame is opaque,
    /// but its own alpha is whatever its last opaque draw had, and on no other window is it read.
    std::uint32_t opaque = 0;
    /// Where the words are of 10 bits a channel, as the display's own pixels are on some wide-gamut desktops.
    bool tenBits = false;

    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                static_cast<std::ptrdiff_t>(y) * pitch);
    }
    /// Row `y` laid from `from`'s pixels, whose bytes are red, green, blue and alpha.
    void lay(const std::uint32_t* from, int y, int count) const {
        std::uint32_t* into = row(y);
        if (tenBits) {
            widenRow(from, into, count);
            return;
        }
        swapRow(from, into, count);
        if (opaque)
            for (int x = 0; x < count; ++x)
                into[x] |= opaque;
    }
};

/// The frame's rows, blocks of them on each thread.
void copySwapped(const Image& frame, const LaidInto& into, Bands& bands) {
    bands.split(frame.height, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            into.lay(reinterpret_cast<const std::uint32_t*>(&frame.at(0, y)), y, frame.width);
    });
}

/// Lays `frame` over the whole of `width` by `height` pixels, stretched as `stretchRow` stretches. Each row is
/// stretched into a row of its thread's own and laid from there while it is at hand.
void layStretched(const Image& frame, int width, int height, const LaidInto& into, Bands& bands) {
    bands.split(height, [&](int first, int last) {
        thread_local std::vector<std::uint32_t> stretched;
        stretched.resize(static_cast<std::size_t>(width));
        for (int y = first; y < last; ++y) {
            stretchRow(stretched.data(), frame, width, height, y);
            into.lay(stretched.data(), y, width);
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

/// Whether its pixels are words of 10 bits a channel, which the frame is widened into as it is laid.
bool takesTenBits(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_ARGB2101010;
}

} // namespace

SdlSoftwareDevice::SdlSoftwareDevice(SDL_Window& window, int threads, std::unique_ptr<OwnSurface> own)
    : ThreadedDevice(1, 1, threads), window_(&window), own_(std::move(own)) {}

SdlSoftwareDevice::~SdlSoftwareDevice() = default;

bool SdlSoftwareDevice::canShowIn(SDL_Window& window) {
    // SDL decides once, at the first surface, whether to keep surfaces in memory or in a texture of a renderer that it
    // makes on the window; the environment would outrank a hint of ordinary priority. Through a software GL driver
    // the same frames cost 1.7 times the processor's time.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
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
    // Fetched each time: it is made anew when the window changes size, and the one before is freed.
    SDL_Surface* surface = own_ ? own_->surface() : SDL_GetWindowSurface(window_);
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
    const auto lay = [&](const LaidInto& into) {
        const auto started = std::chrono::steady_clock::now();
        if (sharp)
            bands().split(shownHeight, [&](int first, int last) {
                thread_local std::vector<std::uint32_t> row;
                row.resize(static_cast<std::size_t>(shownWidth));
                for (int y = first; y < last; ++y) {
                    showRow(row.data(), y);
                    into.lay(row.data(), y, shownWidth);
                }
            });
        else if (stretched)
            layStretched(image(), shownWidth, shownHeight, into, bands());
        else
            copySwapped(image(), into, bands());
        tookLaying(std::chrono::steady_clock::now() - started);
    };
    SDL_Rect area{left, top, shownWidth, shownHeight};
    // A size that the window took since the frame was laid out leaves it reaching past the surface until the next.
    const bool fits = left >= 0 && top >= 0 && left + shownWidth <= width && top + shownHeight <= height;
    if (const bool tenBits = takesTenBits(*surface); fits && (tenBits || takesSwappedWords(*surface))) {
        if (SDL_LockSurface(surface) == 0) {
            const std::uint32_t opaque = tenBits ? 0 : surface->format->Amask;
            const LaidInto surfaceRows{surface->pixels, surface->pitch};
            lay({surfaceRows.row(top) + left, surface->pitch, opaque, tenBits});
            SDL_UnlockSurface(surface);
        }
    } else {
        staged_.resize(static_cast<std::size_t>(shownWidth) * static_cast<std::size_t>(shownHeight));
        lay({staged_.data(), shownWidth * 4});
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> staged(
            // Its fourth byte unread, so that SDL makes the surface's alpha, where it has one, opaque.
            SDL_CreateRGBSurfaceWithFormatFrom(staged_.data(), shownWidth, shownHeight, 32, shownWidth * 4,
                                               SDL_PIXELFORMAT_RGB888),
            SDL_FreeSurface);
        if (staged) {
            SDL_SetSurfaceBlendMode(staged.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(staged.get(), nullptr, surface, &area);
        }
    }
}

void SdlSoftwareDevice::present() {
    const bool shown = own_ ? own_->show() : SDL_UpdateWindowSurface(window_) == 0;
    if (!shown && !failedToShow_) {
        failedToShow_ = true;
        warn("cannot show a frame: %s", escapedText(SDL_GetError()).c_str());
    }
}

std::optional<WindowDevice::Spent> SdlSoftwareDevice::takeTimeSpent() {
    const TimeFilling filling = takeTimeFilling();
    return Spent{.filling = filling.all, .keptSharp = filling.keptSharp, .laying = takeTimeLaying()};
}

} // namespace engine
