// Turns what a frame draws into batches of triangles, cut to what is visible and to each picture's outline and tiles,
// so that a frame costs the few calls and the few pixels that it must.

#include "engine/render/Canvas.h"

#include "engine/render/Coverage.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::array<Vec2, 4> wholeFrame{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
/// Bilinear filtering skips no texel until a pixel spans more than two.
constexpr float mostTexelsPerPixel = 2.1f;

Pixel premultiplied(const Paint& paint) {
    const float share = std::clamp(paint.opacity / 255, 0.0f, 1.0f);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far quicker than lround
    const auto scaled = [share](float channel) { return static_cast<std::uint8_t>(channel * share + 0.5f); };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b),
            scaled(paint.blend == Blend::Additive ? 0 : 255)};
}

/// Where a frame's texels may be read: all of its texture, or of a trimmed frame only the part that is stored.
TexelRect storedPart(const SpriteFrame& frame) {
    return frame.kept.size.width > 0 ? frame.kept : TexelRect{{}, frame.texture->size};
}

/// From the texture's full-size pixels, y down, to the frame's points, y up.
Affine texelToFrame(const TexelRect& pixels, Size size) {
    const float across = size.width / pixels.size.width, down = size.height / pixels.size.height;
    return {across, 0, 0, -down, -pixels.left() * across, size.height + pixels.top() * down};
}

/// Tells one part of a frame from another: any change of a corner changes it.
std::uint64_t digestOf(std::span<const Vec2> corners) {
    std::uint64_t digest = 14695981039346656037u;
    for (const Vec2 corner : corners)
        for (const float coordinate : {corner.x, corner.y}) {
            digest ^= std::bit_cast<std::uint32_t>(coordinate);
            digest *= 1099511628211u;
        }
    return digest;
}

} // namespace

Canvas::Canvas(Size output, const Rect& visible) {
    reset(output, visible);
}

double areaOf(std::span<const Vertex> triangles) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

Canvas::Canvas(const View& view) : Canvas(view.frameSize(), view.visibleArea()) {}

void Canvas::reset(Size output, const Rect& visible, float frameScale) {
    pixelsPerPoint_ = std::max(output.width / visible.size.width, output.height / visible.size.height);
    frameScale_ = frameScale;
    clips_.assign(1, visible);
    openGroups_ = 0;
    openBuffer_.reset();
    keepsSharp_ = false;
    buffered_.clear();
    commands_.clear();
    vertices_.clear();
    hidden_.clear();
    areasHidden_ = 0;
    buffersThatMove_.clear();
    near_.clear();
}

const Shape* Canvas::shapeOf(const Texture* texture, int halvings) const {
    if (!texture || static_cast<std::size_t>(halvings) >= texture->shapes.size())
        return nullptr;
    return &texture->shapes[static_cast<std::size_t>(halvings)];
}

template <typename AddPieces>
void Canvas::drawWhereShown(const SpriteFrame& frame, Size size, const Affine& toScene, const Paint& paint,
                            std::uint64_t part, AddPieces addPieces) {
    const Pixel color = premultiplied(paint);
    const Rect bounds = toScene.bounds({{}, size});
    if (!frame.texture || color == Pixel{})
        return;
    if (!shows(bounds)) {
        noteNear(frame, size, toScene, bounds);
        return;
    }
    const int halvings = halvingsFor(frame, size, toScene);
    if (openBuffer_)
        noteBuffered(frame.texture, halvings, color, toScene * texelToFrame(frame.pixels, size), bounds, part);
    const std::size_t verticesBefore = vertices_.size();
    addPieces(color, halvings, bounds);
    // Turned, or clear at its edges, it may reach into the view by its bounds alone; it is near all the same, or the
    // frames in which it does would let go of its picture decoded ahead just before it shows.
    if (vertices_.size() == verticesBefore)
        noteNear(frame, size, toScene, bounds);
}

void Canvas::drawFrame(const SpriteFrame& frame, Size size, const Affine& toScene, const Paint& paint) {
    drawWhereShown(frame, size, toScene, paint, 0, [&](Pixel color, int halvings, const Rect& bounds) {
        // Cutting a small picture would save few pixels, and split the batches of its neighbours.
        const Size visible = visibleArea().size;
        const float share = bounds.size.width * bounds.size.height / (visible.width * visible.height);
        const Shape* shape = shapeOf(frame.texture, halvings);
        if (shape && !shape->tiles.empty() && share >= tradeOffs_.shareWorthCutting)
            addTiles(frame, shape->tiles, size, toScene, color, halvings, share >= tradeOffs_.shareWorthUnblending);
        else
            addPart(frame, size, wholeFrame, toScene, color, halvings);
    });
}

void Canvas::drawPart(const SpriteFrame& frame, Size size, std::span<const Vec2> corners, const Affine& toScene,
                      const Paint& paint) {
    drawWhereShown(frame, size, toScene, paint, digestOf(corners), [&](Pixel color, int halvings, const Rect&) {
        addPart(frame, size, corners, toScene, color, halvings);
    });
}

void Canvas::addPart(const SpriteFrame& frame, Size size, std::span<const Vec2> corners, const Affine& toScene,
                     Pixel color, int halvings) {
    const Shape* shape = shapeOf(frame.texture, halvings);
    const Octagon* outline = shape && tradeOffs_.cutsToWhatShows ? &shape->outline : nullptr;
    const TexelRect& pixels = frame.pixels;
    std::array<Vec2, 4> narrowed{};
    const bool whole = corners.data() == wholeFrame.data();
    if (outline && whole && pixels.size.width > 0 && pixels.size.height > 0) {
        // The whole frame cut to the outline's rectangle is still a quad, and quicker found in shares.
        const auto share = [](float from, float to) { return std::clamp(from / to, 0.0f, 1.0f); };
        const float left = share(outline->left - pixels.left(), pixels.size.width);
        const float right = share(outline->right - pixels.left(), pixels.size.width);
        const float low = 1 - share(outline->bottom - pixels.top(), pixels.size.height);
        const float high = 1 - share(outline->top - pixels.top(), pixels.size.height);
        if (left >= right || low >= high)
            return;
        narrowed = {{{left, low}, {right, low}, {right, high}, {left, high}}};
        corners = narrowed;
    }
    polygon_.clear();
    for (const Vec2 corner : corners) {
        const Vec2 texel{corner.x * pixels.size.width, (1 - corner.y) * pixels.size.height};
        polygon_.push_back({toScene({corner.x * size.width, corner.y * size.height}), color, pixels.origin + texel});
    }
    cutPolygon(storedPart(frame));
    if (outline) {
        if (!whole)
            cutPolygon(outline->bounds());
        cutCorners(*outline);
    }
    addPolygon(frame.texture, halvings);
}

void Canvas::addTiles(const SpriteFrame& frame, const Coverage& coverage, Size size, const Affine& toScene, Pixel color,
                      int halvings, bool wide) {
    // In the texture's full-size pixels, cut to what is stored.
    const TexelRect& pixels = frame.pixels;
    const TexelRect stored = storedPart(frame);
    const float left = std::max(pixels.left(), stored.left());
    const float right = std::min(pixels.right(), stored.right());
    const float top = std::max(pixels.top(), stored.top());
    const float bottom = std::min(pixels.bottom(), stored.bottom());
    if (left >= right || top >= bottom || pixels.size.width == 0 || pixels.size.height == 0)
        return;
    const auto side = static_cast<float>(Coverage::side << halvings);
    const auto firstOf = [&](float from) { return static_cast<int>(from / side); };
    const auto endOf = [&](float to, int count) { return std::min(count, static_cast<int>(std::ceil(to / side))); };
    int firstColumn = firstOf(left), endColumn = endOf(right, coverage.columns);
    int firstRow = firstOf(top), endRow = endOf(bottom, coverage.rows);
    // A sliver of a tile at an edge of the frame joins its neighbour: it would make triangles too thin to map
    // their texels well, and the neighbour's margin reaches every texel that the sliver samples.
    const float sliver = 0.5f * static_cast<float>(1 << halvings);
    const auto trim = [&](int& first, int& end, float low, float high) {
        if (end - first > 1 && static_cast<float>(first + 1) * side - low < sliver)
            ++first;
        if (end - first > 1 && high - static_cast<float>(end - 1) * side < sliver)
            --end;
    };
    trim(firstColumn, endColumn, left, right);
    trim(firstRow, endRow, top, bottom);
    const auto xAt = [&](int column) {
        return column == firstColumn ? left : column == endColumn ? right : static_cast<float>(column) * side;
    };
    const auto yAt = [&](int row) {
        return row == firstRow ? top : row == endRow ? bottom : static_cast<float>(row) * side;
    };
    const auto toFrame = [&](Vec2 texel) {
        return Vec2{(texel.x - pixels.left()) / pixels.size.width * size.width,
                    (1 - (texel.y - pixels.top()) / pixels.size.height) * size.height};
    };

    const bool solid = color.a == 255;
    // What tiles the visible area reaches: if they all hide what lies under them, nothing before this shows.
    const std::optional<Bounds> view = solid ? viewFrom(toScene) : std::nullopt;
    if (view) {
        // From the frame's points, y up, to its texture's pixels, y down.
        const float low = pixels.left() + view->low.x / size.width * pixels.size.width;
        const float high = pixels.left() + view->high.x / size.width * pixels.size.width;
        const float upper = pixels.top() + (1 - view->high.y / size.height) * pixels.size.height;
        const float lower = pixels.top() + (1 - view->low.y / size.height) * pixels.size.height;
        bool hides = low >= left && high <= right && upper >= top && lower <= bottom;
        for (int row = firstOf(upper); hides && row < endOf(lower, coverage.rows); ++row)
            for (int column = firstOf(low); hides && column < endOf(high, coverage.columns); ++column)
                hides = coverage.at(column, row) == Coverage::Tile::Opaque;
        if (hides)
            hideAllBefore();
    }
    if (!tradeOffs_.cutsToWhatShows) {
        addPart(frame, size, wholeFrame, toScene, color, halvings);
        return;
    }

    // A frame is cut the same way every time it is drawn.
    const bool unblended = solid && wide;
    const auto [cut, isNew] = cuts_.try_emplace(
        {frame.texture, halvings, pixels.origin.x, pixels.origin.y, pixels.size.width, pixels.size.height, unblended});
    if (isNew)
        cut->second = piecesOf(coverage, unblended, {firstColumn, endColumn, firstRow, endRow}, xAt, yAt);
    if (!cut->second) {
        addPart(frame, size, wholeFrame, toScene, color, halvings);
        return;
    }
    for (const Piece& piece : *cut->second) {
        polygon_.clear();
        for (const Vec2 texel : {Vec2{piece.left, piece.bottom}, Vec2{piece.right, piece.bottom},
                                 Vec2{piece.right, piece.top}, Vec2{piece.left, piece.top}})
            polygon_.push_back({toScene(toFrame(texel)), color, texel});
        addPolygon(frame.texture, halvings, piece.opaque);
    }
}

std::optional<std::vector<Canvas::Piece>> Canvas::piecesOf(const Coverage& coverage, bool unblended, TileRange range,
                                                           const std::function<float(int)>& xAt,
                                                           const std::function<float(int)>& yAt) {
    // Plain names rather than a structured binding, which the lambdas below could not capture with every compiler.
    const int firstColumn = range.firstColumn, endColumn = range.endColumn;
    const int firstRow = range.firstRow, endRow = range.endRow;
    std::vector<Piece> pieces;
    // Neighbouring tiles of one kind are greedily joined into rectangles, first across, then down: a rasteriser
    // spends about as much on a triangle as on a tile's pixels. The tiles of a picture do not overlap, so those that
    // need no blending can go first, in a batch of their own.
    const int columns = endColumn - firstColumn;
    const auto index = [&](int column, int row) {
        return static_cast<std::size_t>(row - firstRow) * columns + (column - firstColumn);
    };
    const auto kindAt = [&](int column, int row) {
        const Coverage::Tile tile = coverage.at(column, row);
        return !unblended && tile == Coverage::Tile::Opaque ? Coverage::Tile::Partial : tile;
    };
    for (const Coverage::Tile kind : {Coverage::Tile::Opaque, Coverage::Tile::Partial}) {
        taken_.assign(static_cast<std::size_t>(columns) * (endRow - firstRow), false);
        const auto free = [&](int column, int row) {
            return kindAt(column, row) == kind && !taken_[index(column, row)];
        };
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                if (!free(column, row))
                    continue;
                int endAcross = column + 1;
                while (endAcross < endColumn && free(endAcross, row))
                    ++endAcross;
                const auto rowIsFree = [&](int next) {
                    for (int c = column; c < endAcross; ++c)
                        if (!free(c, next))
                            return false;
                    return true;
                };
                int endDown = row + 1;
                while (endDown < endRow && rowIsFree(endDown))
                    ++endDown;
                for (int r = row; r < endDown; ++r)
                    for (int c = column; c < endAcross; ++c)
                        taken_[index(c, r)] = true;

                pieces.push_back({xAt(column), xAt(endAcross), yAt(row), yAt(endDown), kind == Coverage::Tile::Opaque});
            }
        }
    }
    // Pieces cost triangles, and blending switched off and on: they must save a good share of the pixels, or spare
    // blending most of them.
    float shown = 0, opaque = 0;
    for (const Piece& piece : pieces) {
        const float area = (piece.right - piece.left) * (piece.bottom - piece.top);
        shown += area;
        opaque += piece.opaque ? area : 0;
    }
    const float whole = (xAt(endColumn) - xAt(firstColumn)) * (yAt(endRow) - yAt(firstRow));
    if (shown > whole * tradeOffs_.mostShownOfCut && opaque < whole * tradeOffs_.leastOpaqueOfCut)
        return std::nullopt;
    return pieces;
}

void Canvas::fillRect(Size size, const Affine& toScene, const Paint& paint) {
    const Pixel color = premultiplied(paint);
    if (color == Pixel{})
        return;
    if (openBuffer_)
        noteBuffered(nullptr, 0, color, toScene * Affine{.a = size.width, .d = size.height},
                     toScene.bounds({{}, size}));
    const bool solid = color.a == 255;
    if (const auto view = solid ? viewFrom(toScene) : std::nullopt;
        view && Rect{{}, size}.contains(view->low) && Rect{{}, size}.contains(view->high))
        hideAllBefore();
    polygon_.clear();
    for (const Vec2 corner : wholeFrame)
        polygon_.push_back({toScene({corner.x * size.width, corner.y * size.height}), color});
    const Rect bounds = toScene.bounds({{}, size});
    const Size visible = visibleArea().size;
    const bool wide =
        bounds.size.width * bounds.size.height >= visible.width * visible.height * tradeOffs_.shareWorthUnblending;
    addPolygon(nullptr, 0, solid && wide && tradeOffs_.cutsToWhatShows);
}

std::optional<Canvas::Bounds> Canvas::viewFrom(const Affine& toScene) const {
    if (openGroups_ > 0 || clips_.size() > 1)
        return std::nullopt;
    // In a buffer only the first picture is judged, which spares clearing the buffer where it shows.
    if (openBuffer_ && buffered_.size() != commands_[*openBuffer_].firstPicture + 1)
        return std::nullopt;
    const Affine toArea = toScene.inverse();
    const Rect& visible = visibleArea();
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vec2 corner : {visible.origin, Vec2{visible.right(), visible.bottom()}, visible.topRight(),
                              Vec2{visible.left(), visible.top()}}) {
        const Vec2 local = toArea(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    return Bounds{low, high};
}

void Canvas::hideAllBefore() {
    if (openBuffer_)
        commands_[*openBuffer_].opaque = true;
    else
        forgetHidden();
}

void Canvas::forgetHidden() {
    double area = 0;
    std::span<const Vertex> vertices = vertices_;
    // The buffer that the commands are in, where they are in one.
    std::optional<std::size_t> buffer;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& command = commands_[i];
        const TextureUse use{command.texture, command.halvings};
        if (command.kind == DrawCommand::Kind::Triangles && command.texture &&
            std::ranges::find(hidden_, use) == hidden_.end())
            hidden_.push_back(use);
        if (command.kind == DrawCommand::Kind::BeginBuffer)
            buffer = i;
        // What a buffer holds is drawn into it in the first frames that show it, and from then on only where it
        // moves: its still layers are laid as they were. One that holds a layer that moves has it drawn again in
        // every frame that it moves, with what lies under it there.
        if (command.kind == DrawCommand::Kind::Triangles &&
            (!buffer || std::ranges::find(buffersThatMove_, *buffer) != buffersThatMove_.end()))
            area += areaOf(vertices.first(command.vertexCount));
        vertices = vertices.subspan(command.vertexCount);
        if (command.kind == DrawCommand::Kind::EndBuffer)
            area += areaLaid(commands_[*std::exchange(buffer, std::nullopt)], command);
        if (command.kind == DrawCommand::Kind::EndGroup)
            area += static_cast<double>(clips_.front().size.width) * clips_.front().size.height;
    }
    // Only what the latest of them hides shows once it goes: what one before it hid stays hidden under the next.
    const Rect& visible = clips_.front();
    const double visibleArea = static_cast<double>(visible.size.width) * visible.size.height;
    areasHidden_ = visibleArea > 0 ? area / visibleArea : 0;
    commands_.clear();
    vertices_.clear();
    buffersThatMove_.clear();
    // What is drawn after all this still keeps the window's pixels if the frame kept them from something hidden.
    if (keepsSharp_)
        commands_.push_back({.kind = DrawCommand::Kind::KeepSharp});
}

double Canvas::areaLaid(const DrawCommand& begin, const DrawCommand& end) const {
    // One laid over what came before is laid only where its pictures lie, as banks of dust along the foot of the
    // screen are; one that hides all is laid over all of its area.
    Rect laid = end.area;
    if (begin.over && !begin.opaque) {
        Rect holding;
        for (const BufferedPicture& picture : std::span(buffered_).subspan(begin.firstPicture, begin.pictureCount))
            holding = enclosing(holding, picture.bounds);
        laid = overlap(laid, holding);
    }
    return static_cast<double>(laid.size.width) * laid.size.height;
}

void Canvas::drawLine(Vec2 from, Vec2 to, float width, const Paint& paint) {
    const float length = distance(from, to);
    if (length == 0)
        return;
    const Vec2 along = (to - from) / length;
    const Vec2 across{-along.y, along.x};
    const Vec2 corner = from - across * (width / 2);
    fillRect({length, width}, {along.x, along.y, across.x, across.y, corner.x, corner.y}, paint);
}

void Canvas::pushClip(const Rect& sceneRect) {
    clips_.push_back(overlap(clips_.back(), sceneRect));
}

void Canvas::popClip() {
    // The first clip is the visible area itself, which everything after it is cut to.
    assert(clips_.size() > 1 && "a clip is popped only after it was pushed");
    clips_.pop_back();
}

void Canvas::beginBuffer(const void* key) {
    assert(!openBuffer_ && "buffers do not nest");
    if (openGroups_ == 0 && clips_.size() == 1)
        forgetHidden();
    openBuffer_ = commands_.size();
    bufferClips_ = clips_.size();
    commands_.push_back({.kind = DrawCommand::Kind::BeginBuffer, .buffer = key, .firstPicture = buffered_.size()});
}

void Canvas::keepSharpFromHere() {
    if (keepsSharp_ || openGroups_ > 0 || openBuffer_)
        return;
    keepsSharp_ = true;
    commands_.push_back({.kind = DrawCommand::Kind::KeepSharp});
    if (tradeOffs_.keepsSharp && frameScale_ < 1) {
        pixelsPerPoint_ /= frameScale_;
        frameScale_ = 1;
    }
}

void Canvas::endBuffer() {
    assert(openBuffer_);
    const std::size_t opened = *std::exchange(openBuffer_, std::nullopt);
    DrawCommand& begin = commands_[opened];
    begin.pictureCount = buffered_.size() - begin.firstPicture;
    // Left with nothing after what moves, as where that is the last layer: no buffer to keep.
    if (begin.pictureCount == 0 && opened + 1 == commands_.size()) {
        commands_.pop_back();
        std::erase(buffersThatMove_, opened);
        return;
    }
    commands_.push_back({.kind = DrawCommand::Kind::EndBuffer, .buffer = begin.buffer, .area = clips_.back()});
}

bool FillTradeOffs::stillLayersApartFor(Size window, int threads) {
    constexpr double dearPixelsPerThread = 400'000;
    return threads > 0 && static_cast<double>(window.width) * window.height / threads > dearPixelsPerThread;
}

void Canvas::returnToBuffer(const void* key) {
    assert(!openBuffer_ && "buffers do not nest");
    openBuffer_ = commands_.size();
    bufferClips_ = clips_.size();
    commands_.push_back(
        {.kind = DrawCommand::Kind::BeginBuffer, .over = true, .buffer = key, .firstPicture = buffered_.size()});
}

bool Canvas::leaveBuffer() {
    if (!openBuffer_)
        return false;
    // A buffer is laid over its own clip, which the one that goes on after must have too.
    if (!tradeOffs_.buffersStillLayersApart || clips_.size() != bufferClips_) {
        // What moves stays in it.
        if (std::ranges::find(buffersThatMove_, *openBuffer_) == buffersThatMove_.end())
            buffersThatMove_.push_back(*openBuffer_);
        return false;
    }
    endBuffer();
    return true;
}

void Canvas::noteBuffered(const Texture* texture, int halvings, Pixel color, const Affine& texelToScene,
                          const Rect& bounds, std::uint64_t part) {
    const Rect& clip = clips_.back();
    buffered_.push_back({texture, halvings, color, texelToScene, overlap(bounds, clip), clip, part});
}

void Canvas::beginGroup() {
    assert(!openBuffer_ && "a buffer holds no group");
    ++openGroups_;
    commands_.push_back({.kind = DrawCommand::Kind::BeginGroup});
}

void Canvas::endGroup(float opacity) {
    assert(openGroups_ > 0 && "a group ends only after it began");
    --openGroups_;
    commands_.push_back({.kind = DrawCommand::Kind::EndGroup, .opacity = std::clamp(opacity, 0.0f, 255.0f)});
}

float Canvas::pixelsPerUnit(const Affine& toScene) const {
    return pixelsPerPoint_ * std::max(Vec2{toScene.a, toScene.b}.length(), Vec2{toScene.c, toScene.d}.length());
}

void Canvas::noteNear(const SpriteFrame& frame, Size size, const Affine& toScene, const Rect& bounds) {
    const Rect& visible = visibleArea();
    const Rect around{{visible.origin.x - visible.size.width / 2, visible.origin.y - visible.size.height / 2},
                      {2 * visible.size.width, 2 * visible.size.height}};
    if (!around.intersects(bounds))
        return;
    const TextureUse use{frame.texture, halvingsFor(frame, size, toScene)};
    if (std::ranges::find(near_, use) == near_.end())
        near_.push_back(use);
}

int Canvas::halvingsFor(const SpriteFrame& frame, Size size, const Affine& toScene) const {
    const Affine texelToUnit{.a = size.width / frame.pixels.size.width, .d = size.height / frame.pixels.size.height};
    // Of the window's pixels, not the output's: a frame drawn smaller for a while then needs no picture decoded anew.
    float texelsPerPixel = frameScale_ / pixelsPerUnit(toScene * texelToUnit);
    int halvings = 0;
    for (; texelsPerPixel > mostTexelsPerPixel && halvings < mostHalvings; ++halvings)
        texelsPerPixel /= 2;
    return halvings;
}

void Canvas::cutPolygon(const Rect& sceneBounds) {
    cutBetween(polygon_, scratch_, &Vertex::position, sceneBounds.origin, sceneBounds.topRight());
}

void Canvas::cutPolygon(const TexelRect& texelBounds) {
    cutBetween(polygon_, scratch_, &Vertex::texel, texelBounds.origin, {texelBounds.right(), texelBounds.bottom()});
}

void cutBetween(std::vector<Vertex>& polygon, std::vector<Vertex>& scratch, Vec2 Vertex::*space, Vec2 low, Vec2 high) {
    const auto within = [&](const Vertex& vertex) {
        const Vec2 p = vertex.*space;
        return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
    };
    if (std::ranges::all_of(polygon, within))
        return;
    keepWhere(polygon, scratch, space, [&](Vec2 p) { return p.x - low.x; });
    keepWhere(polygon, scratch, space, [&](Vec2 p) { return high.x - p.x; });
    keepWhere(polygon, scratch, space, [&](Vec2 p) { return p.y - low.y; });
    keepWhere(polygon, scratch, space, [&](Vec2 p) { return high.y - p.y; });
}

void Canvas::cutCorners(const Octagon& outline) {
    if (polygon_.size() < 3 || outline.cornerShare == 0)
        return;
    const auto withinDiagonals = [&](const Vertex& vertex) {
        const float sum = vertex.texel.x + vertex.texel.y, difference = vertex.texel.x - vertex.texel.y;
        return sum >= outline.leastSum && sum <= outline.mostSum && difference >= outline.leastDiff &&
               difference <= outline.mostDiff;
    };
    if (std::ranges::all_of(polygon_, withinDiagonals))
        return;
    // Cutting the corners adds triangles, which a rasteriser sets up at about the cost of a tile's pixels.
    const auto outputArea = [&] {
        float twice = 0;
        for (std::size_t i = 0; i < polygon_.size(); ++i) {
            const Vec2 a = polygon_[i].position, b = polygon_[(i + 1) % polygon_.size()].position;
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) / 2 * pixelsPerPoint_ * pixelsPerPoint_;
    };
    const float before = outputArea();
    if (before * outline.cornerShare < tradeOffs_.pixelsPerTriangle)
        return;
    const std::size_t corners = polygon_.size();
    uncut_ = polygon_;
    keepWhere(polygon_, scratch_, &Vertex::texel, [&](Vec2 p) { return p.x + p.y - outline.leastSum; });
    keepWhere(polygon_, scratch_, &Vertex::texel, [&](Vec2 p) { return outline.mostSum - (p.x + p.y); });
    keepWhere(polygon_, scratch_, &Vertex::texel, [&](Vec2 p) { return p.x - p.y - outline.leastDiff; });
    keepWhere(polygon_, scratch_, &Vertex::texel, [&](Vec2 p) { return outline.mostDiff - (p.x - p.y); });
    const auto addedTriangles = static_cast<float>(polygon_.size()) - static_cast<float>(corners);
    if (polygon_.size() >= 3 && before - outputArea() < addedTriangles * tradeOffs_.pixelsPerTriangle)
        polygon_.swap(uncut_);
}

void Canvas::addPolygon(const Texture* texture, int halvings, bool opaque) {
    // Cutting the geometry, where a scissor would do, keeps clipped content in the same batch as the rest.
    cutPolygon(clips_.back());
    if (polygon_.size() < 3)
        return;

    const bool continues = !commands_.empty() && commands_.back().kind == DrawCommand::Kind::Triangles &&
                           commands_.back().texture == texture && commands_.back().halvings == halvings &&
                           commands_.back().opaque == opaque;
    if (!continues)
        commands_.push_back({.texture = texture, .halvings = halvings, .opaque = opaque});
    for (std::size_t i = 2; i < polygon_.size(); ++i) {
        vertices_.insert(vertices_.end(), {polygon_[0], polygon_[i - 1], polygon_[i]});
        commands_.back().vertexCount += 3;
    }
}

} // namespace engine
