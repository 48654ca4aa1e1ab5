// Carries out a frame's drawing on a device: the batches that one texture serves joined into single calls, buffered
// layers drawn again only where they changed, and the pictures loaded before they are due.

#include "engine/render/Renderer.h"

#include "engine/Log.h"
#include "engine/render/FrameSource.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

Affine fitting(const Rect& area, Size output) {
    const float scaleX = output.width / area.size.width;
    const float scaleY = output.height / area.size.height;
    return {scaleX, 0, 0, -scaleY, -area.left() * scaleX, area.top() * scaleY};
}

/// Stands for laying a flattened group over the rest, in the fill by picture.
const Texture* grouped() {
    static const Texture group{.name = "group"};
    return &group;
}

/// Stands for laying a buffer, in the fill by picture.
const Texture* buffered() {
    static const Texture buffer{.name = "buffer"};
    return &buffer;
}

/// A tile of a buffer is drawn again when something in it moves by this many output pixels, or changes colour by
/// this many levels of 255: a sky that turns once in minutes, or a veil that drifts with the camera at a tenth of its
/// pace, does so only every few frames. Between those frames a soft picture is kept within a level or two of where
/// it would be drawn, but a sharp edge that has moved by less than a pixel can leave the pixels along it far more than
/// that apart from a fresh drawing, until the tile is drawn again. Near the middle of a turn, tiles are drawn again
/// more seldom than far from it.
constexpr float visibleShift = 1;
/// A tile of an odd row drawn in the same frame as the one above it comes due once at half of that: where a picture
/// drifts evenly over the whole buffer (a star field moving with the camera at a tenth of its pace), its tiles would
/// otherwise all come due in one frame and none in the next, so that one frame lays the buffer's layers again over the
/// whole window and the next over none. Once parted, rows stay half a shift apart, and each is drawn again no more
/// often than at a whole one, however slowly the picture drifts.
constexpr float partingShift = visibleShift / 2;
constexpr int visibleTint = 2;
constexpr int tileColumns = 4;

/// The farthest that a point where `from` shows within `within` moves in scene points, when `from` becomes `to`.
/// The move is affine, so it is farthest at a corner.
float largestShift(const BufferedPicture& from, const BufferedPicture& to, const Rect& within) {
    const Affine move = to.texelToScene * from.texelToScene.inverse();
    const Rect area = overlap(from.bounds, within);
    float largest = 0;
    for (const Vec2 corner :
         {area.origin, Vec2{area.right(), area.bottom()}, area.topRight(), Vec2{area.left(), area.top()}})
        largest = std::max(largest, distance(move(corner), corner));
    return largest;
}

/// The farthest that an edge of one rectangle lies from the same edge of the other.
float largestShift(const Rect& a, const Rect& b) {
    return std::max({std::abs(a.left() - b.left()), std::abs(a.right() - b.right()), std::abs(a.bottom() - b.bottom()),
                     std::abs(a.top() - b.top())});
}

/// A texel from the picture's corner in its holder, as a share of the holder. It is rounded to `texelParts` first,
/// as finely as a device filters, and the corner, a whole number of texels, then adds to it exactly: so a device that
/// takes the share back to texels finds a picture's pixels at the same fraction of a texel wherever the atlas lays
/// it, and in an atlas of any size.
Vec2 shareOf(const TextureCache::Placement& place, Vec2 texel) {
    const auto rounded = [](float along) { return std::round(along * texelParts) / texelParts; };
    const Vec2 share{(place.corner.x + rounded(texel.x)) / place.holderSize.width,
                     (place.corner.y + rounded(texel.y)) / place.holderSize.height};
    // SDL refuses a whole batch if rounding leaves one texel a hair outside its texture.
    return {std::clamp(share.x, 0.0f, 1.0f), std::clamp(share.y, 0.0f, 1.0f)};
}

bool tintDiffers(Pixel a, Pixel b) {
    const auto apart = [&](std::uint8_t Pixel::*channel) { return std::abs(a.*channel - b.*channel) >= visibleTint; };
    return apart(&Pixel::r) || apart(&Pixel::g) || apart(&Pixel::b) || apart(&Pixel::a);
}

} // namespace

Renderer::Renderer(RenderDevice& device, Assets& assets)
    : device_(device), textures_(device, assets), canvas_({1, 1}, {{}, {1, 1}}) {}

int Renderer::drawFrame(const FrameSource& source) {
    // What a picture hides is known from its file, so what lies under a title card is left out of a level's first
    // frame as of every other, and is neither uploaded nor drawn.
    canvas_.useTradeOffs(device_.fillTradeOffs());
    // The share of the window's side that the frame is drawn at, as the window last told its device: read once, here.
    const float frameScale = device_.frameScale();
    canvas_.reset(device_.outputSizeAtStart(), source.view().visibleArea(), frameScale);
    source.draw(canvas_);
    drawn_.clear();
    for (const DrawCommand& command : canvas_.commands())
        if (command.kind == DrawCommand::Kind::Triangles)
            drawn_.push_back({command.texture, command.halvings});
    if (std::exchange(foresightsSeen_, source.foresights()) != source.foresights())
        textures_.foresee(source.foreseen());
    textures_.beginFrame(drawn_, canvas_.hidden(), frameScale);
    textures_.expect(canvas_.near());

    device_.beginFrame();
    // Every texture of the frame reaches the device before anything is drawn from it. A driver that draws later would
    // otherwise have to finish the part of the frame before each upload, and may hold on to what that part drew.
    placements_.clear();
    for (const TextureUse& use : drawn_)
        placements_.push_back(textures_.place(use.texture, use.halvings));

    Affine sceneToOutput = fitting(canvas_.visibleArea(), device_.outputSize());
    std::span<const Vertex> vertices = canvas_.vertices();
    auto placement = placements_.begin();
    drawCalls_ = 0;
    drewWhole_ = false;
    outputsFilled_ = 0;
    fillByPicture_.clear();
    buffersUsed_ = {};
    Size output = device_.outputSize();
    Buffer* buffer = nullptr;
    BufferUse use = BufferUse::None;
    for (const DrawCommand& command : canvas_.commands()) {
        switch (command.kind) {
        case DrawCommand::Kind::Triangles:
            if (use == BufferUse::Keep)
                ++placement;
            else
                addTriangles(*placement++, command, vertices.first(command.vertexCount), sceneToOutput);
            vertices = vertices.subspan(command.vertexCount);
            break;
        case DrawCommand::Kind::BeginBuffer:
            flush();
            buffer = &buffers_[command.buffer];
            use = beginBuffer(*buffer, command, sceneToOutput);
            break;
        case DrawCommand::Kind::EndBuffer:
            if (use == BufferUse::Draw) {
                flush();
                redrawn_.clear();
                device_.endTarget();
            }
            if (use != BufferUse::Skip)
                lay(*buffer, command.area, sceneToOutput);
            use = BufferUse::None;
            break;
        case DrawCommand::Kind::BeginGroup:
            flush();
            device_.beginGroup();
            break;
        case DrawCommand::Kind::EndGroup:
            flush();
            device_.endGroup(command.opacity);
            filled({grouped(), FillBlend::Blended}, output.width * output.height);
            ++drawCalls_;
            break;
        case DrawCommand::Kind::KeepSharp:
            flush();
            device_.keepSharpFromHere();
            // The output may now be the window's pixels: what is drawn from here maps to them.
            output = device_.outputSize();
            sceneToOutput = fitting(canvas_.visibleArea(), output);
            break;
        }
    }
    flush();
    std::erase_if(buffers_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, kept] : buffers_)
        kept.used = false;
    textures_.endFrame();
    return drawCalls_;
}

Renderer::BufferUse Renderer::beginBuffer(Buffer& buffer, const DrawCommand& command, const Affine& sceneToOutput) {
    buffer.used = true;
    const Size output = device_.outputSize();
    // A scene's first frame, which every start-up and every new screen waits for, draws what the buffer holds
    // directly, and the buffer is made in the frame after.
    if (std::exchange(buffer.firstFrame, false))
        return BufferUse::Skip;
    const Rect& visible = canvas_.visibleArea();
    // A target serves every output that fits in it, so that a window dragged by its corner does not have one made for
    // each size that it passes through: one is made only when the output outgrows it.
    const bool outgrown = !buffer.target || output.width > buffer.size.width || output.height > buffer.size.height;
    // Its pixels stand for points at the scale of the area it was drawn for.
    const bool moved = buffer.visible.origin != visible.origin || buffer.visible.size != visible.size;
    // A frame makes and draws one buffer whole at most: where a sky's still layers each have one, they come due
    // together as a screen opens and at each new size, and the others draw what they hold directly once more.
    if ((buffer.fresh || outgrown || moved || buffer.output != output) && std::exchange(drewWhole_, true))
        return BufferUse::Skip;
    if (outgrown) {
        buffer.target.reset();
        auto [target, size] = device_.createTarget(output);
        buffer.target = std::move(target);
        buffer.size = size;
        buffer.output = {};
    }
    if (buffer.output != output) {
        buffer.output = output;
        // Square tiles, about a quarter of the width across.
        buffer.rows = std::max(1, static_cast<int>(std::lround(output.height / output.width * tileColumns)));
        buffer.tiles.assign(static_cast<std::size_t>(tileColumns * buffer.rows), {});
        buffer.fresh = true;
    }
    if (moved) {
        buffer.visible = visible;
        buffer.fresh = true;
    }
    // In the buffer's own pixels: the canvas lays out what a frame keeps sharp for more.
    const float pixelsPerPoint = std::max(output.width / visible.size.width, output.height / visible.size.height);
    const auto pictures = canvas_.bufferedPictures().subspan(command.firstPicture, command.pictureCount);
    const Size tile{visible.size.width / static_cast<float>(tileColumns),
                    visible.size.height / static_cast<float>(buffer.rows)};
    redrawn_.clear();
    std::array<bool, tileColumns> aboveDrawn{};
    for (int row = 0; row < buffer.rows; ++row) {
        for (int column = 0; column < tileColumns; ++column) {
            auto& [held, parting] = buffer.tiles[static_cast<std::size_t>(row * tileColumns + column)];
            const Rect area{{visible.left() + tile.width * static_cast<float>(column),
                             visible.top() - tile.height * static_cast<float>(row + 1)},
                            tile};
            const bool drawnAbove = std::exchange(aboveDrawn[static_cast<std::size_t>(column)], false);
            if (!buffer.fresh && holds(held, pictures, area, (parting ? partingShift : visibleShift) / pixelsPerPoint))
                continue;
            aboveDrawn[static_cast<std::size_t>(column)] = true;
            parting = row % 2 == 1 && drawnAbove;
            held.assign(pictures.begin(), pictures.end());
            // Neighbours in a row are drawn again as one.
            const Vec2 topLeft = sceneToOutput({area.left(), area.top()});
            const Vec2 bottomRight = sceneToOutput({area.right(), area.bottom()});
            if (!redrawn_.empty() && column > 0 && redrawn_.back().second == row * tileColumns + column - 1) {
                redrawn_.back().first.size.width = bottomRight.x - redrawn_.back().first.origin.x;
                redrawn_.back().second = row * tileColumns + column;
            } else {
                redrawn_.push_back(
                    {{topLeft, {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}}, row * tileColumns + column});
            }
        }
    }
    buffer.fresh = false;
    buffer.blended = command.over && !command.opaque;
    buffer.holding = {};
    if (buffer.blended)
        for (const BufferedPicture& picture : pictures)
            buffer.holding = enclosing(buffer.holding, picture.bounds);
    if (redrawn_.empty()) {
        ++buffersUsed_.kept;
        return BufferUse::Keep;
    }
    ++buffersUsed_.drawn;
    device_.beginTarget(*buffer.target, output);
    const bool whole =
        redrawn_.size() == static_cast<std::size_t>(buffer.rows) &&
        std::ranges::all_of(redrawn_, [&](const auto& run) { return run.first.size.width >= output.width - 0.5f; });
    if (!command.opaque)
        for (const auto& [pixels, last] : redrawn_)
            device_.clear(pixels, command.over ? Pixel{0, 0, 0, 0} : Pixel{0, 0, 0, 255});
    // Drawn whole, its triangles need no cutting.
    if (whole)
        redrawn_.clear();
    return BufferUse::Draw;
}

bool Renderer::holds(std::span<const BufferedPicture> held, std::span<const BufferedPicture> pictures, const Rect& area,
                     float visibleInPoints) const {
    if (pictures.size() != held.size())
        return false;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const BufferedPicture& was = held[i];
        const BufferedPicture& is = pictures[i];
        if (was.texture != is.texture || was.halvings != is.halvings)
            return false;
        const bool wasHere = was.bounds.intersects(area), isHere = is.bounds.intersects(area);
        if (!wasHere && !isHere)
            continue;
        if (wasHere != isHere || tintDiffers(was.color, is.color) || was.part != is.part)
            return false;
        // What shows of a picture that stands still changes with the clip that cuts it.
        if (largestShift(overlap(was.clip, area), overlap(is.clip, area)) >= visibleInPoints)
            return false;
        if (was.texelToScene != is.texelToScene &&
            std::max(largestShift(was, is, area), largestShift(is, was, area)) >= visibleInPoints)
            return false;
    }
    return true;
}

void Renderer::lay(const Buffer& buffer, const Rect& area, const Affine& sceneToOutput) {
    flush();
    // One laid over what lies under it need only be laid where its pictures lie, as banks of dust along the foot of
    // the screen do, over the whole pixels that they touch.
    const Rect laid = buffer.blended ? overlap(area, buffer.holding) : area;
    if (laid.size.width <= 0 || laid.size.height <= 0)
        return;
    Vec2 topLeft = sceneToOutput({laid.left(), laid.top()});
    Vec2 bottomRight = sceneToOutput({laid.right(), laid.bottom()});
    if (buffer.blended) {
        topLeft = {std::floor(topLeft.x), std::floor(topLeft.y)};
        bottomRight = {std::ceil(bottomRight.x), std::ceil(bottomRight.y)};
    }
    // A pixel of the output is a texel of the buffer. Laid opaque over whole pixels, as it is over the whole view, that
    // is a copy, which a device may make the cheapest way that it has; blended, each pixel still takes its texel whole.
    const auto whole = [](Vec2 corner) { return corner == Vec2{std::round(corner.x), std::round(corner.y)}; };
    const Rect covered{topLeft, {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}};
    if (!buffer.blended && whole(topLeft) && whole(bottomRight)) {
        device_.copyOpaque(*buffer.target, buffer.size, covered);
    } else {
        const TextureCache::Placement holder{.holder = buffer.target.get(), .holderSize = buffer.size};
        auto quad = RenderDevice::quadOver(covered, buffer.size);
        for (Vertex& corner : quad)
            corner.texel = shareOf(holder, corner.position);
        if (buffer.blended)
            device_.draw(*buffer.target, quad);
        else
            device_.drawOpaque(*buffer.target, quad);
    }
    ++drawCalls_;
    filled({buffered(), buffer.blended ? FillBlend::Blended : FillBlend::Opaque},
           static_cast<double>(covered.size.width) * covered.size.height);
}

void Renderer::filled(const std::pair<const Texture*, FillBlend>& picture, double pixels) {
    // In shares of the output that it was drawn into, which is larger from where the frame keeps what it draws sharp.
    const Size output = device_.outputSize();
    const double share = output.width * output.height > 0 ? pixels / (output.width * output.height) : 0;
    outputsFilled_ += share;
    fillByPicture_[picture] += share;
}

void Renderer::addTriangles(const TextureCache::Placement& placement, const DrawCommand& command,
                            std::span<const Vertex> vertices, const Affine& sceneToOutput) {
    if (!placement.holder)
        return;
    if (placement.holder != batchTexture_ || command.opaque != batchOpaque_)
        flush();
    batchTexture_ = placement.holder;
    batchOpaque_ = command.opaque;
    const std::size_t first = batch_.size();
    // Texels stay measured from the picture's corner through the cutting, so that where the cuts fall does not depend
    // on where the atlas lays the picture either; they become shares after.
    for (const Vertex& vertex : vertices)
        batch_.push_back({sceneToOutput(vertex.position), vertex.color, vertex.texel * placement.shrink});
    if (!redrawn_.empty())
        cutToRedrawn(first);
    for (Vertex& vertex : std::span(batch_).subspan(first))
        vertex.texel = shareOf(placement, vertex.texel);
    // Premultiplied colour with no alpha adds light. Pictures drawn both ways share a command.
    std::array<double, 3> areas{};
    for (std::size_t i = first; i + 2 < batch_.size(); i += 3) {
        const FillBlend blend = command.opaque           ? FillBlend::Opaque
                                : batch_[i].color.a == 0 ? FillBlend::Additive
                                                         : FillBlend::Blended;
        areas[static_cast<std::size_t>(blend)] += areaOf(std::span(batch_).subspan(i, 3));
    }
    for (std::size_t blend = 0; blend < areas.size(); ++blend)
        if (areas[blend] > 0)
            filled({command.texture, static_cast<FillBlend>(blend)}, areas[blend]);
}

void Renderer::cutToRedrawn(std::size_t first) {
    uncut_.assign(batch_.begin() + static_cast<std::ptrdiff_t>(first), batch_.end());
    batch_.resize(first);
    for (std::size_t i = 0; i + 2 < uncut_.size(); i += 3) {
        const auto triangle = std::span(uncut_).subspan(i, 3);
        Vec2 low = triangle[0].position, high = low;
        for (const Vertex& vertex : triangle) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        for (const auto& [pixels, last] : redrawn_) {
            const float left = pixels.origin.x, right = left + pixels.size.width;
            const float top = pixels.origin.y, bottom = top + pixels.size.height;
            if (high.x <= left || low.x >= right || high.y <= top || low.y >= bottom)
                continue;
            if (low.x >= left && high.x <= right && low.y >= top && high.y <= bottom) {
                batch_.insert(batch_.end(), triangle.begin(), triangle.end());
                continue;
            }
            polygon_.assign(triangle.begin(), triangle.end());
            cutBetween(polygon_, scratch_, &Vertex::position, {left, top}, {right, bottom});
            for (std::size_t corner = 2; corner < polygon_.size(); ++corner)
                batch_.insert(batch_.end(), {polygon_[0], polygon_[corner - 1], polygon_[corner]});
        }
    }
}

std::vector<Renderer::Fill> Renderer::fillByPicture() const {
    std::vector<Fill> fills;
    for (const auto& [key, outputs] : fillByPicture_) {
        const auto [texture, blend] = key;
        fills.push_back({texture ? texture->name : "plain",
                         std::array{"opaque", "blended", "additive"}[static_cast<std::size_t>(blend)], outputs});
    }
    std::ranges::stable_sort(fills, std::ranges::greater{}, &Fill::outputs);
    return fills;
}

void Renderer::flush() {
    if (batch_.empty())
        return;
    if (batchOpaque_)
        device_.drawOpaque(*batchTexture_, batch_);
    else
        device_.draw(*batchTexture_, batch_);
    batch_.clear();
    ++drawCalls_;
}

} // namespace engine
