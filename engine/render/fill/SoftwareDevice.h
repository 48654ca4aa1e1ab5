#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/render/fill/Span.h"

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Bands;
struct Outline;

/// Draws into memory by the rules of a graphics card (pixel centres, bilinear filtering, no pixel of a shared edge
/// twice), so that screenshots and tests show what the window shows. It needs no display.
class SoftwareDevice : public RenderDevice {
public:
    SoftwareDevice(int width, int height);

    ~SoftwareDevice() override;
    SoftwareDevice(const SoftwareDevice&) = delete;
    SoftwareDevice& operator=(const SoftwareDevice&) = delete;

    /// What is drawn, once the draws that are queued are filled: where a frame drawn at fewer pixels than the window's
    /// kept something sharp, all of it at the window's pixels, the rest stretched under it.
    const Image& image();

    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override;
    /// As large as asked: it keeps nothing for a size of target.
    RenderTarget createTarget(Size atLeast) override;
    Size outputSize() const override;
    Size outputSizeAtStart() const override { return atWindowPixels_ ? frame_ : outputSize(); }
    /// As a window's: what it held is black.
    void resize(int width, int height);
    /// The window's pixels, where the output has fewer: what a frame keeps sharp (`keepSharpFromHere`) is drawn at
    /// that size, over the rest stretched to it. The output's own size, or less, keeps no frame so.
    void keepSharpAt(Size window);
    /// It fills pixels one by one, as the software GL driver does, so what shots show is laid out as a window is there;
    /// and it keeps what is kept sharp at the window's pixels.
    FillTradeOffs fillTradeOffs() const override {
        FillTradeOffs tradeOffs = FillTradeOffs::ofSoftware();
        tradeOffs.keepsSharp = true;
        return tradeOffs;
    }
    void beginFrame() override;
    void keepSharpFromHere() override;
    void draw(const DeviceTexture& texture, std::span<const Vertex> triangles) override;
    /// Without blending where the device lays opaque pictures so (`layOpaqueUnblended`); blended as any draw otherwise.
    void drawOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles) override;
    void copyOpaque(const DeviceTexture& target, Size targetSize, const Rect& pixels) override;
    void beginGroup() override;
    void endGroup(float opacity) override;
    void beginTarget(DeviceTexture& target, Size part) override;
    void endTarget() override {
        fillQueued();
        target_ = nullptr;
    }
    void submit() override { fillQueued(); }
    void clear(const Rect& pixels, Pixel to) override;

    struct TimeFilling {
        /// All threads at once: the part of a frame's time that grows with its pixels.
        std::chrono::duration<double> all;
        /// Of that, what a frame kept sharp, which keeps the window's pixels however few the rest has.
        std::chrono::duration<double> keptSharp;
    };
    /// How long filling pixels took since this was last asked.
    TimeFilling takeTimeFilling() { return std::exchange(timeFilling_, {}); }
    /// How long laying frames over the window took since this was last asked, where a device shows them
    /// (`tookLaying`).
    std::chrono::duration<double> takeTimeLaying() { return std::exchange(timeLaying_, {}); }
    /// How many times the threads that filling is shared with were woken since this was last asked.
    int takeWakeUps() { return std::exchange(wakeUps_, 0); }

    /// Below this many pixels, a run of draws is filled on the caller's thread alone: waking the others would cost
    /// more than they save.
    static constexpr float pixelsWorthSharing = 8192;

protected:
    /// Draws are queued from now on, and filled on these threads at once when what they draw into is read, changed
    /// otherwise or left; none, as it is made, fills each at once on the caller's thread.
    void shareFillingWith(Bands* bands) { bands_ = bands; }
    /// What `pixelsWorthSharing` is for this device, where a measure tries another.
    void shareDrawsFrom(float pixels) { pixelsWorthSharing_ = pixels; }
    /// `drawOpaque` and `copyOpaque` lay what they draw without blending from now on (`layOpaque`, `copyRows`): the
    /// same pixels for less. A device whose textures are all its own may lay them so, as a window's does.
    void layOpaqueUnblended() { laysOpaqueUnblended_ = true; }
    void layOpaque(const DeviceTexture& texture, std::span<const Vertex> triangles);
    void copyRows(const DeviceTexture& target, const Rect& pixels);
    /// The size of the frame's own pixels, which its output has until it keeps what it draws sharp.
    Size frameSize() const { return frame_; }
    /// Whether the frame kept what it drew from some point on at the window's pixels, apart from the rest: then a row
    /// of what it shows is `showRow`'s.
    bool keptSharp() const { return atWindowPixels_; }
    /// Row `y` of the window's pixels as the frame shows it: the frame stretched, and what it kept sharp over that.
    void showRow(std::uint32_t* out, int y) const;
    void tookLaying(std::chrono::duration<double> took) { timeLaying_ += took; }

    void fillQueued();

private:
    struct MemoryTexture;
    struct Queued {
        const Image* texture;
        std::size_t first, count; ///< Of `queuedVertices_`.
        Laying laying;
    };

    void fill(const Image& texture, std::span<const Vertex> triangles, Laying laying);
    /// Calls `fill` for blocks of the rows from 0 to `rows`: on the threads that filling is shared with, or for all of
    /// them on the caller's.
    void shareRows(int rows, const std::function<void(int first, int last)>& fill);
    /// The output black, as a frame begins, unless it is already.
    void blacken();
    /// What is drawn into, made ready to be drawn into: the output is made black first unless what is laid next
    /// covers it whole, or, for what is `queued`, as the queue is filled.
    Image& drawnInto(bool coveredWhole, bool queued = false);
    /// Whether the window has more pixels than the frame: then what a frame keeps sharp is drawn apart.
    bool drawnSmaller() const { return sharpAt_.width > frame_.width || sharpAt_.height > frame_.height; }
    /// The frame's own pixels back as the output.
    void dropWindowPixels();
    /// Notes that rows from `first` up to `last` of `into` were drawn on, from the column `left` up to `right`: where
    /// it is what is kept sharp, they are laid over the frame.
    void drewRows(const Image& into, int first, int last, int left, int right);
    void drewOutline(const Image& into, const Outline& outline, std::span<const Vertex> corners);
    void tookFilling(std::chrono::duration<double> took);

    std::vector<Image> layers_; ///< The output, then the groups that are open.
    Image* target_ = nullptr;   ///< Drawn into in their place.
    Bands* bands_ = nullptr;
    std::vector<Queued> queued_;
    std::vector<Vertex> queuedVertices_;
    std::vector<Outline> prepared_; ///< What is queued, made ready to fill.
    float queuedPixels_ = 0;
    float pixelsWorthSharing_ = pixelsWorthSharing;
    bool laysOpaqueUnblended_ = false;
    int wakeUps_ = 0;
    TimeFilling timeFilling_{};
    std::chrono::duration<double> timeLaying_{};
    Size frame_;
    Size sharpAt_;
    /// Where a frame drawn smaller keeps what it draws sharp: the window's pixels, transparent but for that, while the
    /// frame's own are the output; the frame's own while they are.
    Image other_;
    /// Of the window's pixels, for each row, the columns drawn on since it was last made transparent, from the first
    /// up to past the last: the next frame makes them so again, and they are laid over the frame.
    std::vector<std::pair<int, int>> sharpRows_;
    /// What the frame shows, where a test or a shot asks for it whole, and whether it has changed since.
    Image shown_;
    bool shownStale_ = false;
    bool atWindowPixels_ = false; ///< What the frame keeps sharp is the output, the frame's own pixels aside.
    bool keepingSharp_ = false;   ///< After `keepSharpFromHere`.
    /// A frame has begun, and nothing has yet laid over the output or read it.
    bool blackPending_ = false;
    /// The output is made black as what is queued is filled, each block of rows before the draws on it.
    bool blackUnderQueue_ = false;
};

} // namespace engine
