#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/render/Span.h"

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Bands;

/// Draws into memory by the rules of a graphics card (pixel centres, bilinear filtering, no pixel of a shared edge
/// twice), so that screenshots and tests show what the window shows. It needs no display.
class SoftwareDevice : public RenderDevice {
public:
    SoftwareDevice(int width, int height);

    ~SoftwareDevice() override;
    SoftwareDevice(const SoftwareDevice&) = delete;
    SoftwareDevice& operator=(const SoftwareDevice&) = delete;

    /// What is drawn, once the draws that are queued are filled: where a frame drawn at fewer pixels than the window's
    /// drew its sky at the window's, all of it at the window's pixels; where it did not, at its own.
    const Image& image() {
        fillQueued();
        if (smallerOverSky_)
            layOverWindow();
        copySky();
        blacken();
        return layers_.front();
    }

    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override;
    /// As large as asked: it keeps nothing for a size of target.
    RenderTarget createTarget(Size atLeast) override;
    Size outputSize() const override;
    /// The window's pixels where the frame is drawn smaller, which it begins at.
    Size outputSizeAtStart() const override { return drawnSmaller() ? sharpAt_ : outputSize(); }
    /// As a window's: what it held is black.
    void resize(int width, int height);
    /// The window's pixels, where the output has fewer: a frame draws all but its middle part at that size
    /// (`drawSmallerFromHere`). The output's own size, or less, draws all of every frame at the output's.
    void keepSharpAt(Size window);
    /// It fills pixels one by one, as the software GL driver does, so what shots show is laid out as a window is there.
    FillTradeOffs fillTradeOffs() const override { return FillTradeOffs::ofSoftware(); }
    void beginFrame() override;
    void drawSmallerFromHere() override;
    void keepSharpFromHere() override;
    void draw(const DeviceTexture& texture, std::span<const Vertex> triangles) override;
    void beginGroup() override;
    void endGroup(float opacity) override;
    void beginTarget(DeviceTexture& target, Size part) override;
    void endTarget() override {
        fillQueued();
        target_ = nullptr;
    }
    void submit() override { fillQueued(); }
    void clear(const Rect& pixels) override;

    struct TimeFilling {
        /// All threads at once: the part of a frame's time that grows with its pixels.
        std::chrono::duration<double> all;
        /// Of that, the parts before and after its middle part, which keep the window's pixels however few that has.
        std::chrono::duration<double> keptSharp;
    };
    /// How long filling pixels took since this was last asked.
    TimeFilling takeTimeFilling() { return std::exchange(timeFilling_, {}); }
    /// How long laying frames drawn smaller over the window's pixels took since this was last asked: here, as a frame's
    /// middle part ends; and where a device shows the frame, as it does so.
    std::chrono::duration<double> takeTimeLaying() { return std::exchange(timeLaying_, {}); }

protected:
    /// Draws are queued from now on, and filled on these threads at once when what they draw into is read, changed
    /// otherwise or left; none, as it is made, fills each at once on the caller's thread.
    void shareFillingWith(Bands* bands) { bands_ = bands; }
    /// What `drawOpaque` and `copyOpaque` lay, without blending: the same pixels for less. A device whose textures
    /// are all its own may lay them so.
    void layOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles);
    void copyRows(const DeviceTexture& target, const Rect& pixels);
    /// The size of the frame's own pixels, which its output has in its middle part.
    Size frameSize() const { return frame_; }
    void tookLaying(std::chrono::duration<double> took) { timeLaying_ += took; }

    void fillQueued();

private:
    struct MemoryTexture;
    struct Queued {
        const Image* texture;
        std::size_t first, count; ///< Of `queuedVertices_`.
        Laying laying;
    };

    struct Prepared;

    void fill(const Image& texture, std::span<const Vertex> triangles, Laying laying);
    /// None where it fills no pixel's centre.
    static std::optional<Prepared> prepare(const Image& target, const Image& texture, const Vertex& a, const Vertex& b,
                                           const Vertex& c, Laying laying);
    static void fillRows(Image& target, const Prepared& triangle, int firstRow, int lastRow);
    /// Calls `fill` for blocks of the rows from 0 to `rows`: on the threads that filling is shared with, or for all of
    /// them on the caller's.
    void shareRows(int rows, const std::function<void(int first, int last)>& fill);
    /// The output black, as a frame begins, unless it is already.
    void blacken();
    /// What is drawn into, made ready to be drawn into: the output is made black first unless what is laid next
    /// covers it whole.
    Image& drawnInto(bool coveredWhole);
    /// Whether the window has more pixels than the frame: then its middle part is drawn at fewer.
    bool drawnSmaller() const { return sharpAt_.width > frame_.width || sharpAt_.height > frame_.height; }
    /// The output at the window's pixels or at the frame's own, the other kept aside.
    void outputAt(bool windowPixels);
    /// Copies the sky that the frame began with, if it is not yet, into the window's pixels.
    void copySky();
    /// The same, where the sky is `target`'s, which goes.
    void copySkyFrom(const Image& target);
    /// Ends the frame's middle part: lays it over the window's pixels, filtered, and makes them the output.
    void layOverWindow();
    void tookFilling(std::chrono::duration<double> took);

    std::vector<Image> layers_; ///< The output, then the groups that are open.
    Image* target_ = nullptr;   ///< Drawn into in their place.
    Bands* bands_ = nullptr;
    std::vector<Queued> queued_;
    std::vector<Vertex> queuedVertices_;
    std::vector<Prepared> prepared_;
    float queuedPixels_ = 0;
    TimeFilling timeFilling_{};
    std::chrono::duration<double> timeLaying_{};
    Size frame_;
    Size sharpAt_;
    /// Of the frame's own pixels and the window's, where a frame is drawn smaller, the one that is not the output now.
    Image other_;
    /// For each row of the middle part as it is laid over the sky, the runs of its pixels that it drew.
    std::vector<std::vector<std::pair<int, int>>> drawnRuns_;
    bool atWindowPixels_ = false; ///< The output is at the window's pixels, the frame's own aside.
    bool inMiddle_ = false;       ///< Between `drawSmallerFromHere` and `keepSharpFromHere`.
    bool inSky_ = false;          ///< A frame drawn in parts, before `drawSmallerFromHere`.
    /// The buffer that a frame drawn in parts laid over all of the window's pixels first, not copied there yet: the
    /// copy is made a row at a time as the middle part is laid over it.
    const Image* sky_ = nullptr;
    /// The middle part is drawn into a transparent frame, to be laid over the sky at the window's pixels.
    bool smallerOverSky_ = false;
    /// A frame has begun, and nothing has yet laid over the output or read it.
    bool blackPending_ = false;
};

} // namespace engine
