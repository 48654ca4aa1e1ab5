#pragma once

#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Coverage;
struct Octagon;
struct Shape;
class View;

enum class Blend { Normal, Additive };

struct Paint {
    Color color;
    float opacity = 255;
    Blend blend = Blend::Normal;
};

struct Vertex {
    Vec2 position;
    Pixel color; ///< Multiplies the texture.
    Vec2 texel;  ///< In the texture's pixels, y down.
};

/// Of the triangles, in the square of their positions' unit.
double areaOf(std::span<const Vertex> triangles);

/// Keeps the part of a convex polygon where `depthOf` the coordinates `space` of its vertices is not negative.
/// `scratch` is room to work in, kept by the caller so that cutting allocates nothing.
template <class Depth>
void keepWhere(std::vector<Vertex>& polygon, std::vector<Vertex>& scratch, Vec2 Vertex::*space, Depth depthOf) {
    if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return depthOf(vertex.*space) >= 0; }))
        return;
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depthOf(from.*space);
        const float toDepth = depthOf(to.*space);
        if (fromDepth >= 0)
            scratch.push_back(from);
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            scratch.push_back({from.position + (to.position - from.position) * share, from.color,
                               from.texel + (to.texel - from.texel) * share});
        }
    }
    polygon.swap(scratch);
}

/// Cuts a convex polygon to where the coordinates `space` of its vertices lie from `low` to `high` on both axes.
void cutBetween(std::vector<Vertex>& polygon, std::vector<Vertex>& scratch, Vec2 Vertex::*space, Vec2 low, Vec2 high);

/// What a rasteriser spends on a triangle and on switching blending, against the pixels that they save. A processor
/// that fills every pixel itself, as a software driver does, gains by drawing a big picture as its tiles that show,
/// the opaque ones without blending, and any picture cut to its outline; a graphics chip only pays for the triangles.
struct FillTradeOffs {
    bool cutsToWhatShows = false;
    /// Of the visible area, that a picture must cover to be drawn as its tiles that show.
    float shareWorthCutting = 1.0f / 16;
    /// Of the visible area, that a picture must cover for its opaque tiles to be drawn without blending. Switching
    /// blending costs the driver about as much as it saves on a small picture.
    float shareWorthUnblending = 1.0f / 4;
    /// A frame is cut only if its pieces leave out more than the rest of this share, or this share is opaque.
    float mostShownOfCut = 0.8f;
    float leastOpaqueOfCut = 0.5f;
    /// Output pixels that the rasteriser fills in about the time it takes to set up a triangle.
    float pixelsPerTriangle = 256;
    /// What is kept sharp (`Canvas::keepSharpFromHere`) is drawn at the window's pixels where frames are drawn at
    /// fewer, so it is laid out for them: text at their size.
    bool keepsSharp = false;
    /// A buffer's layers that move every frame or two are drawn between buffers of the still layers under and over
    /// them (`Canvas::leaveBuffer`), rather than laying them all again wherever they move (`stillLayersApartFor`).
    bool buffersStillLayersApart = false;

    /// As measured on the software GL driver.
    static FillTradeOffs ofSoftware() { return {.cutsToWhatShows = true}; }
    /// Whether the still layers are buffered apart in a window of `window` pixels whose frames the processor fills on
    /// a pool of `threads`: where each thread has more than 400 000 of its pixels, as a window of 960 x 1440 has on two
    /// or three. The still layers laid from buffers cost a copy or a blend at the texels' centres, about a quarter of
    /// what filtering them again costs, so where the layers between them move by a pixel in most frames this spares
    /// most of a sky's filtered pixels, for a window's worth of memory more for each run of still layers; where the
    /// threads each have fewer pixels, laying the layers again is a smaller share of their time. It goes by the window
    /// and the whole pool, not by the size that frames are drawn at or the threads that fill them now, so that the
    /// buffers stay as they are while those step.
    static bool stillLayersApartFor(Size window, int threads);
    /// Pictures whole, as they are given.
    static FillTradeOffs ofGraphicsChip() { return {}; }
};

/// A texture as a frame draws it.
struct TextureUse {
    const Texture* texture = nullptr;
    int halvings = 0;

    auto operator<=>(const TextureUse&) const = default;
};

/// A picture or shape as it is drawn into a buffer: what a renderer compares with what the buffer holds, to tell
/// whether it has to be drawn again.
struct BufferedPicture {
    const Texture* texture = nullptr; ///< Null for a plain shape.
    int halvings = 0;
    Pixel color;
    Affine texelToScene; ///< From the texture's full-size pixels, y down; for a plain shape, from its unit square.
    Rect bounds;         ///< In scene points, within the visible area.
    Rect clip;           ///< What it is cut to, in scene points: a clip that moves changes what shows of it.
    /// Which part of its frame is drawn, as a digest of the part's corners; 0 for the whole frame.
    std::uint64_t part = 0;
};

/// One step of a frame, for a renderer to carry out.
struct DrawCommand {
    /// `KeepSharp`: what follows keeps the window's own pixels, where the frame is drawn at fewer.
    enum class Kind { Triangles, BeginGroup, EndGroup, BeginBuffer, EndBuffer, KeepSharp };

    Kind kind = Kind::Triangles;
    const Texture* texture = nullptr; ///< Null is plain white.
    int halvings = 0;                 ///< How often to halve a texture that is drawn small, so it does not sparkle.
    std::size_t vertexCount = 0;      ///< Three a triangle, following those of the command before.
    float opacity = 255;              ///< Of the group that ends.
    /// Its triangles hide what lies under them, so they need no blending; for a buffer that begins, its first
    /// picture hides all of it, so it needs no clearing.
    bool opaque = false;
    /// Of a buffer that begins: it is laid over what came before, clear where nothing was drawn into it, rather than
    /// hiding all of that (`Canvas::returnToBuffer`).
    bool over = false;
    const void* buffer = nullptr; ///< Names the buffer that begins or ends.
    Rect area;                    ///< Where a buffer that ends is laid, in scene points.
    /// Of `Canvas::bufferedPictures`, what a buffer that begins holds.
    std::size_t firstPicture = 0, pictureCount = 0;
};

/// Collects one frame's triangles, in scene points, into as few batches as their order allows.
/// What lies outside the visible area is dropped. It knows no graphics library; a renderer submits the result.
class Canvas {
public:
    /// Shows `visible`, in scene points, on `output` pixels.
    Canvas(Size output, const Rect& visible);
    /// Shows the view's visible area at the size of the device's frame.
    explicit Canvas(const View& view);
    /// Starts a new frame, which shows `visible` on `output` pixels, `frameScale` of the window's side.
    void reset(Size output, const Rect& visible, float frameScale = 1);
    /// How pictures are cut for the device that shows the frames.
    void useTradeOffs(const FillTradeOffs& tradeOffs) { tradeOffs_ = tradeOffs; }

    /// Draws `frame` over the rectangle from (0, 0) to `size`, mapped by `toScene`.
    void drawFrame(const SpriteFrame& frame, Size size, const Affine& toScene, const Paint& paint);
    /// Draws a convex part of a frame. Its corners are given as shares of `size`, from the bottom-left corner.
    void drawPart(const SpriteFrame& frame, Size size, std::span<const Vec2> corners, const Affine& toScene,
                  const Paint& paint);
    void fillRect(Size size, const Affine& toScene, const Paint& paint);
    void drawLine(Vec2 from, Vec2 to, float width, const Paint& paint);

    /// What is drawn between the two calls is cut to `sceneRect`.
    void pushClip(const Rect& sceneRect);
    void popClip();

    /// What is drawn between the two calls is flattened, then laid over the rest with `opacity` (0 to 255).
    void beginGroup();
    void endGroup(float opacity);

    /// What is drawn between the two calls goes into a picture of the visible area, named by `key`, that the renderer
    /// keeps from frame to frame and lays over the rest, opaque, so that it hides all that came before. It draws
    /// that picture again only when what goes into it moves or changes colour by a visible amount. Pictures in it
    /// are cut to their tiles and outlines as they are outside it. No group may begin within, and buffers do not nest.
    void beginBuffer(const void* key);
    void endBuffer();
    /// Where the trade-offs buffer still layers apart, what is drawn from a buffer's midst up to `returnToBuffer` is
    /// drawn directly: the buffer ends here, and true is returned. Elsewhere, outside a buffer and within a clip pushed
    /// inside it, nothing changes.
    bool leaveBuffer();
    /// Goes on with the buffer that `leaveBuffer` left, as another one, named by `key`, that is laid over what came
    /// before it. Its pictures blend into it as they would over the rest, so what shows is the same but where two of
    /// them overlap that are both translucent: there the two blend first, which may round a level of 255 otherwise.
    void returnToBuffer(const void* key);

    /// What is drawn from here to the frame's end is what a player reads and steers by (text, buttons, the hero), so
    /// where frames are drawn at fewer pixels than the window's it keeps the window's own
    /// (`RenderDevice::keepSharpFromHere`). Once a frame; within a group or a buffer it is ignored, and the next node
    /// kept sharp outside them marks it.
    void keepSharpFromHere();

    /// How many output pixels a unit of length covers under `toScene`, along the axis that it stretches most.
    float pixelsPerUnit(const Affine& toScene) const;
    /// Whether anything drawn in that rectangle could be seen.
    bool shows(const Rect& sceneRect) const { return clips_.back().intersects(sceneRect); }

    const Rect& visibleArea() const { return clips_.front(); }
    std::span<const DrawCommand> commands() const { return commands_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const BufferedPicture> bufferedPictures() const { return buffered_; }
    /// Output pixels to a scene point.
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    /// What this frame drew, then left out as something drew over all of it, in order, without repeats.
    std::span<const TextureUse> hidden() const { return hidden_; }
    /// How many times over what the last picture that hid all before it left out would have covered the visible area,
    /// as the frames after it goes would fill it once their buffers are made: a buffer counted where it is laid, and
    /// what it holds only where that holds a layer that moves. What a frame will fill on top once that picture goes,
    /// as a title card's does when a level's opening ends.
    double areasHidden() const { return areasHidden_; }
    /// What this frame left out as it lay outside the visible area, or was cut away to nothing, but within half of it:
    /// what may come into sight within frames, at the halvings that it would be drawn with now, in order, without
    /// repeats.
    std::span<const TextureUse> near() const { return near_; }

private:
    int halvingsFor(const SpriteFrame& frame, Size size, const Affine& toScene) const;
    void noteNear(const SpriteFrame& frame, Size size, const Affine& toScene, const Rect& bounds);
    /// Draws a picture that shows, by `addPieces(color, halvings, bounds)`, noting it in the open buffer; one off the
    /// view, or of which nothing is left to draw, is noted as near, and one with no texture or a clear paint is left
    /// alone. `part` is a digest of a part's corners, 0 for the whole frame.
    template <typename AddPieces>
    void drawWhereShown(const SpriteFrame& frame, Size size, const Affine& toScene, const Paint& paint,
                        std::uint64_t part, AddPieces addPieces);
    void addPart(const SpriteFrame& frame, Size size, std::span<const Vec2> corners, const Affine& toScene, Pixel color,
                 int halvings);
    /// Draws the tiles of `frame` that show, joined into as few rectangles as they allow. Only a `wide` frame has
    /// its opaque tiles drawn without blending.
    void addTiles(const SpriteFrame& frame, const Coverage& coverage, Size size, const Affine& toScene, Pixel color,
                  int halvings, bool wide);
    /// A rectangle of a frame to draw, in its texture's full-size pixels, y down.
    struct Piece {
        float left, right, top, bottom;
        bool opaque;
    };
    struct TileRange {
        int firstColumn, endColumn, firstRow, endRow;
    };
    struct CutKey {
        const Texture* texture;
        int halvings;
        float left, top, width, height;
        bool unblended;

        auto operator<=>(const CutKey&) const = default;
    };
    /// None if the frame is better drawn whole.
    std::optional<std::vector<Piece>> piecesOf(const Coverage& coverage, bool unblended, TileRange range,
                                               const std::function<float(int)>& xAt,
                                               const std::function<float(int)>& yAt);
    /// The bounds of the visible area in the space that `toScene` maps, where what is drawn there could hide all that
    /// came before: not within a group or a clip.
    struct Bounds {
        Vec2 low, high;
    };
    std::optional<Bounds> viewFrom(const Affine& toScene) const;
    /// What is being drawn hides all that came before. That is dropped; in a buffer, it is not cleared.
    void hideAllBefore();
    /// Drops what has been drawn so far, and notes its textures and what filling it would take once it shows.
    void forgetHidden();
    /// Of the scene, what the buffer that `begin` begins and `end` ends is laid over.
    double areaLaid(const DrawCommand& begin, const DrawCommand& end) const;
    /// Cuts `polygon_` to where its vertices' positions lie within `sceneBounds`.
    void cutPolygon(const Rect& sceneBounds);
    /// Cuts `polygon_` to where its vertices' texels lie within `texelBounds`.
    void cutPolygon(const TexelRect& texelBounds);
    /// Cuts `polygon_` to the diagonals of the outline where its texels can show, unless that costs more than it saves.
    void cutCorners(const Octagon& outline);
    void addPolygon(const Texture* texture, int halvings, bool opaque = false);
    /// Notes what is drawn into an open buffer.
    void noteBuffered(const Texture* texture, int halvings, Pixel color, const Affine& texelToScene, const Rect& bounds,
                      std::uint64_t part = 0);

    /// Of `texture` drawn with `halvings`, if its file said; on any device, as what it hides is left out on all.
    const Shape* shapeOf(const Texture* texture, int halvings) const;

    FillTradeOffs tradeOffs_ = FillTradeOffs::ofSoftware();
    std::vector<TextureUse> hidden_;
    double areasHidden_ = 0;
    std::vector<TextureUse> near_;
    float pixelsPerPoint_ = 1;
    float frameScale_ = 1;
    int openGroups_ = 0;
    std::optional<std::size_t> openBuffer_; ///< The command that begins it.
    std::size_t bufferClips_ = 0;           ///< How many clips there were as it began.
    bool keepsSharp_ = false;               ///< A command says so.
    /// The commands that begin buffers holding a layer that moves, which could not leave them (`leaveBuffer`).
    std::vector<std::size_t> buffersThatMove_;
    std::vector<BufferedPicture> buffered_;
    std::vector<Rect> clips_;
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> polygon_, scratch_, uncut_; ///< Members only so that drawing allocates nothing.
    std::vector<bool> taken_;
    std::map<CutKey, std::optional<std::vector<Piece>>>
        cuts_; ///< Outlives frames: how each big frame is cut into pieces.
};

} // namespace engine
