// Draws and presents through one of SDL's accelerated renderers, and learns what its OpenGL driver is.

#include "engine/render/window/SdlDevice.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

static_assert(sizeof(Pixel) == sizeof(SDL_Color));

const SDL_BlendMode premultipliedBlend =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

/// If SDL cannot make the texture, whatever uses it is left out of the frame.
class SdlTexture : public DeviceTexture {
public:
    SdlTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), SDL_DestroyTexture) {
        if (!texture_ || SDL_SetTextureBlendMode(get(), premultipliedBlend) != 0)
            warn("cannot make a texture of %d x %d: %s", width, height, escapedText(SDL_GetError()).c_str());
        SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
    }

    void write(const Image& image, int left, int top) override {
        const SDL_Rect area{left, top, image.width, image.height};
        SDL_UpdateTexture(get(), &area, image.pixels.data(), image.width * static_cast<int>(sizeof(Pixel)));
    }

    SDL_Texture* get() const { return texture_.get(); }

    /// SDL sets a texture's filter at once, not when the triangles queued before are drawn, so those are drawn first.
    void filter(bool filtered) const {
        if (std::exchange(filtered_, filtered) == filtered)
            return;
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(get(), filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
    mutable bool filtered_ = true;
};

const SdlTexture& sdlTexture(const DeviceTexture& texture) {
    return static_cast<const SdlTexture&>(texture);
}

SDL_Texture* handleOf(const DeviceTexture& texture) {
    return sdlTexture(texture).get();
}

void queue(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const Vertex> triangles) {
    constexpr int stride = sizeof(Vertex);
    const Vertex& first = triangles.front();
    SDL_RenderGeometryRaw(&renderer, texture, &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.texel.x, stride,
                          static_cast<int>(triangles.size()), nullptr, 0, 0);
}

/// Queues triangles to be drawn with no blending. SDL draws a texture with the blend mode that it has when its
/// triangles are queued, so the mode is set for them alone.
void queueUnblended(SDL_Renderer& renderer, const DeviceTexture& texture, std::span<const Vertex> triangles,
                    bool filtered) {
    SDL_Texture* handle = handleOf(texture);
    if (!handle)
        return;
    sdlTexture(texture).filter(filtered);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    queue(renderer, handle, triangles);
    SDL_SetTextureBlendMode(handle, premultipliedBlend);
}

SDL_Rect inPixels(const Rect& rect) {
    return {static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
            static_cast<int>(rect.size.height)};
}

/// SDL's renderer keeps a framebuffer for each size of target that it has made, for as long as it lives. Rounded up
/// to this, targets come in a few dozen sizes up to the largest window, not one for each size that a window dragged
/// by its corner passes through, and none is more than a sliver larger than asked.
constexpr int targetStep = 64;

Size targetSizeFor(Size atLeast) {
    const auto rounded = [](float side) {
        const int steps = (static_cast<int>(std::ceil(side)) + targetStep - 1) / targetStep;
        return static_cast<float>(steps * targetStep);
    };
    return {rounded(atLeast.width), rounded(atLeast.height)};
}

/// The top-left part of a target that is drawn into.
SDL_Rect partOf(Size part) {
    return {0, 0, static_cast<int>(std::ceil(part.width)), static_cast<int>(std::ceil(part.height))};
}

/// Directs drawing to the top-left `part` of `target`, and nowhere beyond it.
void drawInto(SDL_Renderer& renderer, SDL_Texture* target, Size part) {
    SDL_SetRenderTarget(&renderer, target);
    const SDL_Rect drawn = partOf(part);
    SDL_RenderSetViewport(&renderer, &drawn);
}

/// The name of the renderer's back end, as SDL gives it ("opengl", "opengles2", "software"), or empty.
std::string_view backEndName(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && info.name ? info.name : "";
}

/// Whether the renderer draws through OpenGL of either kind, desktop or ES.
bool drawsThroughAnyOpenGl(SDL_Renderer& renderer) {
    return backEndName(renderer).starts_with("opengl");
}

/// Whether the renderer draws through desktop OpenGL alone.
bool drawsThroughDesktopOpenGl(SDL_Renderer& renderer) {
    return backEndName(renderer) == "opengl";
}

template <typename Function>
Function openGl(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// The name that the OpenGL driver under the renderer gives itself, or null where SDL draws otherwise or the driver
/// does not say.
const char* openGlDriverName(SDL_Renderer& renderer) {
    if (!drawsThroughAnyOpenGl(renderer))
        return nullptr;
    constexpr unsigned rendererName = 0x1F01; // GL_RENDERER
    const auto getString = openGl<const unsigned char* (*)(unsigned)>("glGetString");
    return getString ? reinterpret_cast<const char*>(getString(rendererName)) : nullptr;
}

/// The framebuffer that SDL keeps for a size holds on to the last texture drawn into there, which stays in the driver
/// after SDL has destroyed it, until another target of that size is drawn into. So a target is untied from it first.
class SdlTarget : public SdlTexture {
public:
    SdlTarget(SDL_Renderer* renderer, Size size, std::function<void(SDL_Texture*)> untie)
        : SdlTexture(renderer, SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.width), static_cast<int>(size.height)),
          untie_(std::move(untie)) {}
    ~SdlTarget() override { untie_(get()); }
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

private:
    std::function<void(SDL_Texture*)> untie_;
};

} // namespace

SdlDevice::SdlDevice(SDL_Renderer& renderer) : renderer_(&renderer) {
    // A driver that does not say is taken for a chip's: frames look the same either way, and only their cost differs.
    const char* driver = openGlDriverName(renderer);
    if (drawsInSoftware(renderer)) {
        inSoftware_ = true;
        tradeOffs_ = FillTradeOffs::ofSoftware();
        finish_ = openGl<void (*)()>("glFinish");
    }
    // Only desktop OpenGL's renderer keeps a framebuffer of its own for each target, and the window's as the default.
    if (drawsThroughDesktopOpenGl(renderer)) {
        getIntegerv_ = openGl<decltype(getIntegerv_)>("glGetIntegerv");
        bindFramebuffer_ = openGl<decltype(bindFramebuffer_)>("glBindFramebuffer");
        blitFramebuffer_ = openGl<decltype(blitFramebuffer_)>("glBlitFramebuffer");
        if (!getIntegerv_ || !bindFramebuffer_)
            blitFramebuffer_ = nullptr;
    }
    if (drawsThroughAnyOpenGl(renderer)) {
        framebufferTexture_ = openGl<decltype(framebufferTexture_)>("glFramebufferTexture2D");
        if (!framebufferTexture_)
            framebufferTexture_ = openGl<decltype(framebufferTexture_)>("glFramebufferTexture2DEXT");
    }
    // The driver's name is its own, and may say anything.
    log("drawing through %s: %s", driver ? escapedText(driver).c_str() : "a driver that gives no name",
        tradeOffs_.cutsToWhatShows ? "in software, pictures cut to where they show" : "pictures whole");
    // What the driver granted, which may be more than the window asked for; SDL's own question fails where there is
    // none. Only a renderer that draws through OpenGL has a context to ask.
    if (!drawsThroughAnyOpenGl(renderer))
        return;
    if (const auto getIntegerv = openGl<void (*)(unsigned, int*)>("glGetIntegerv")) {
        constexpr unsigned depthBits = 0x0D56; // GL_DEPTH_BITS
        int depth = 0;
        getIntegerv(depthBits, &depth);
        log("the window keeps %d bits of depth a pixel", depth);
    }
}

bool SdlDevice::namesARasteriser(std::string_view driver) {
    // A chip's driver may name the compiler that they share ("radeonsi, LLVM 15"), never the rasteriser.
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (driver.find(software) != std::string_view::npos)
            return true;
    return false;
}

bool SdlDevice::drawsInSoftware(SDL_Renderer& renderer) {
    const char* driver = openGlDriverName(renderer);
    return driver && namesARasteriser(driver);
}

bool SdlDevice::canDrawWith(SDL_Renderer& renderer) {
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> probe(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1), SDL_DestroyTexture);
    return probe && SDL_SetTextureBlendMode(probe.get(), premultipliedBlend) == 0;
}

void SdlDevice::layOut() {
    const Size viewport = this->viewport().size;
    drawnSize_ = viewport;
    if (scale() < 1)
        drawnSize_ = {std::max(1.0f, std::round(viewport.width * scale())),
                      std::max(1.0f, std::round(viewport.height * scale()))};
    // A group's target is cleared whole in each frame of a cross-fade, so it is made again for a smaller size too;
    // the frame's is laid whole, so the same holds.
    const Size targetSize = targetSizeFor(drawnSize_);
    if (!groupTargets_.empty() && groupTargets_.front().size != targetSize)
        groupTargets_.clear();
    if (frameTarget_ && (scale() >= 1 || frameTarget_->size != targetSize))
        dropFrameTarget();
}

SdlDevice::~SdlDevice() {
    dropFrameTarget();
}

void SdlDevice::dropFrameTarget() {
    // Untied as it goes, which directs drawing elsewhere: to the window, once there is no frame target to direct it to.
    const std::optional<RenderTarget> gone = std::exchange(frameTarget_, std::nullopt);
}

std::unique_ptr<DeviceTexture> SdlDevice::createTexture(int width, int height) {
    return std::make_unique<SdlTexture>(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
}

RenderTarget SdlDevice::createTarget(Size atLeast) {
    const Size size = targetSizeFor(atLeast);
    return {std::make_unique<SdlTarget>(renderer_, size, [this](SDL_Texture* target) { detach(target); }), size};
}

void SdlDevice::detach(SDL_Texture* target) {
    constexpr unsigned framebuffer = 0x8D40, colourAttachment = 0x8CE0, texture2d = 0x0DE1; // GL_*
    if (!framebufferTexture_ || !target)
        return;
    finishTarget();
    // SDL binds the target's framebuffer, and ties the target to it, as soon as drawing is directed there.
    SDL_Texture* drawnInto = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) == 0)
        framebufferTexture_(framebuffer, colourAttachment, texture2d, 0, 0);
    if (inTarget_ && drawnInto != target)
        drawInto(*renderer_, drawnInto, targetPart_);
    else
        selectTarget();
}

void SdlDevice::beginFrame() {
    // A group's target is about the window's size, and only a cross-fade draws one: held past it, it would stay for
    // the rest of the scene that it brought in.
    if (!std::exchange(drewGroups_, false))
        groupTargets_.clear();
    if (scale() < 1 && !frameTarget_)
        frameTarget_ = createTarget(drawnSize_);
    selectTarget();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlDevice::present() {
    SDL_RenderPresent(renderer_);
}

void SdlDevice::layFrame() {
    if (!frameTarget_)
        return;
    finishTarget();
    // The window's letterbox is cleared here, as the frame's target was in `beginFrame`.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area = inPixels(viewport());
    SDL_RenderSetViewport(renderer_, &area);
    // The target's sides are rounded up, and black beyond the frame. Spanned from the centres of its outer texels,
    // the frame is stretched by a texel over the viewport, and no pixel at its edge takes any of that black.
    const Size target = frameTarget_->size;
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{{x, y}, {255, 255, 255, 255}, {u / target.width, v / target.height}};
    };
    const float right = viewport().size.width, bottom = viewport().size.height;
    const float lastU = drawnSize_.width - 0.5f, lastV = drawnSize_.height - 0.5f;
    const std::array<Vertex, 6> quad{
        corner(0, 0, 0.5f, 0.5f), corner(right, 0, lastU, 0.5f),       corner(right, bottom, lastU, lastV),
        corner(0, 0, 0.5f, 0.5f), corner(right, bottom, lastU, lastV), corner(0, bottom, 0.5f, lastV)};
    queueUnblended(*renderer_, *frameTarget_->texture, quad, /*filtered=*/true);
}

void SdlDevice::submit() {
    // SDL queues a frame until it is presented, and the software GL driver frees a destroyed texture only once no part
    // of a frame that it was given draws from it, and none is bound. A point drawn without a texture unbinds the last;
    // the rest is let go of when the driver has finished what came before.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderDrawPoint(renderer_, 0, 0); // where the frame is black: it has just been cleared
    finishTarget();
}

void SdlDevice::draw(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    if (!handleOf(texture))
        return;
    sdlTexture(texture).filter(true);
    queue(*renderer_, handleOf(texture), triangles);
}

void SdlDevice::drawOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) {
    queueUnblended(*renderer_, texture, triangles, /*filtered=*/true);
}

void SdlDevice::copyOpaque(const DeviceTexture& target, Size targetSize, const Rect& pixels) {
    if (!handleOf(target))
        return;
    if (copying_ == Copying::Blit && blit(target, pixels))
        return;
    // Nearest unless the filtered quad is asked for: with the texels at the pixels' centres, filtering takes each texel
    // whole, as the nearest does, and costs more.
    queueUnblended(*renderer_, target, quadOver(pixels, targetSize), copying_ == Copying::FilteredQuad);
}

bool SdlDevice::blit(const DeviceTexture& target, const Rect& pixels) {
    constexpr unsigned framebuffer = 0x8D40, readFramebuffer = 0x8CA8, drawFramebuffer = 0x8CA9; // GL_*FRAMEBUFFER
    constexpr unsigned drawBinding = 0x8CA6, colourBit = 0x4000, nearest = 0x2600;
    // Only onto the window.
    if (!blitFramebuffer_ || openGroups_ > 0 || inTarget_ || frameTarget_)
        return false;
    // SDL makes a target's framebuffer when the target is first drawn into, and binds it while drawing goes there.
    SDL_SetRenderTarget(renderer_, handleOf(target));
    int source = 0;
    getIntegerv_(drawBinding, &source);
    selectTarget();
    if (source == 0)
        return false;
    SDL_RenderFlush(renderer_);
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &windowHeight);
    // The target's rows run down from its first, as SDL draws into it; the window's run up from its foot.
    const SDL_Rect area = inPixels(pixels);
    const int left = static_cast<int>(viewport().origin.x) + area.x;
    const int top = windowHeight - static_cast<int>(viewport().origin.y) - area.y;
    bindFramebuffer_(readFramebuffer, static_cast<unsigned>(source));
    bindFramebuffer_(drawFramebuffer, 0);
    blitFramebuffer_(area.x, area.y, area.x + area.w, area.y + area.h, left, top, left + area.w, top - area.h,
                     colourBit, nearest);
    bindFramebuffer_(framebuffer, 0);
    return true;
}

void SdlDevice::beginGroup() {
    finishTarget();
    drewGroups_ = true;
    if (groupTargets_.size() < ++openGroups_)
        groupTargets_.push_back(createTarget(drawnSize_));
    selectTarget();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlDevice::endGroup(float opacity) {
    finishTarget();
    SDL_Texture* group = handleOf(*groupTargets_[--openGroups_].texture);
    selectTarget();
    const auto level = static_cast<Uint8>(opacity);
    SDL_SetTextureColorMod(group, level, level, level);
    SDL_SetTextureAlphaMod(group, level);
    const SDL_Rect part = partOf(drawnSize_);
    SDL_RenderCopy(renderer_, group, &part, nullptr);
}

void SdlDevice::beginTarget(DeviceTexture& target, Size part) {
    finishTarget();
    // What lies beyond the part is never laid, so nothing is filled there either.
    targetPart_ = part;
    drawInto(*renderer_, handleOf(target), part);
    inTarget_ = true;
}

void SdlDevice::clear(const Rect& pixels, Pixel to) {
    const SDL_FRect area{pixels.origin.x, pixels.origin.y, pixels.size.width, pixels.size.height};
    SDL_SetRenderDrawColor(renderer_, to.r, to.g, to.b, to.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &area);
}

void SdlDevice::endTarget() {
    finishTarget();
    inTarget_ = false;
    selectTarget();
}

void SdlDevice::finishTarget() {
    // The software GL driver draws each target's part of a frame apart, and keeps a part's textures until it reuses
    // the part's store, which it does from the first that is idle. Drawn side by side, the parts of a cross-fade leave
    // one store unused after it, holding textures that are long destroyed. Finished one by one, they share one store.
    if (!finish_)
        return;
    SDL_RenderFlush(renderer_);
    finish_();
}

void SdlDevice::selectTarget() {
    if (openGroups_ > 0) {
        drawInto(*renderer_, handleOf(*groupTargets_[openGroups_ - 1].texture), drawnSize_);
        return;
    }
    if (frameTarget_) {
        drawInto(*renderer_, handleOf(*frameTarget_->texture), drawnSize_);
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_Rect area = inPixels(viewport());
    SDL_RenderSetViewport(renderer_, &area);
}

} // namespace engine
