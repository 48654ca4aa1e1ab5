#pragma once

#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// What the texture cache may spend, and when it lets go. The defaults are the game's; a test sets small ones to reach
/// a limit with a few small pictures.
struct TextureBudgets {
    /// The sizes that the atlas grows through, in pixels, each larger than the one before; every graphics chip takes
    /// the largest. A level needs a quarter to a half of it. Steps of half a side keep the room to spare within half of
    /// what is used.
    std::vector<std::pair<int, int>> atlasSizes{{512, 512},   {1024, 512},  {1024, 1024}, {1536, 1024},
                                                {2048, 1024}, {1536, 1536}, {2048, 1536}, {2048, 2048}};
    /// The largest picture that goes in the atlas, in pixels; a larger one stands alone.
    std::size_t largestInAtlas = 400 * 400;
    /// The tallest picture that goes in the atlas, in pixels.
    int tallestInAtlas = 512;
    /// A picture that a frame draws new is decoded on a thread of its own from this many pixels, side by side with the
    /// others: the first frame of a menu decodes a score of them. Below it, a thread costs more than it saves.
    std::size_t smallestDecodedAside = 128 * 128;
    /// Pixels that textures standing alone may take (28 MiB) before those that are not being drawn have to go, of
    /// pictures as dense as the fitted folder's: sharper ones take as many more as each picture does. Level 230's fall
    /// past the Earth draws 28 MiB of them in one frame; more room only holds pictures gone by.
    std::size_t pixelBudget = std::size_t{7} << 20;
    /// Frames undrawn after which a picture in the atlas probably belongs to a scene that is gone, so that an atlas
    /// that overflowed is started over once they take a quarter of it.
    int staleFrames = 120;
    /// Frames undrawn after which a texture that stands alone goes even if there is room. A long level's opening
    /// pictures must last until its replay.
    int forgottenFrames = 18000;
    /// Frames that a new size of the output lasts before what the sizes before it drew goes. A window that is being
    /// dragged larger passes through a size a frame, and would otherwise decode all that it shows in each.
    int framesToSettle = 30;
    /// Rows of a large picture that reach the device at a time, so that it is never held in full twice.
    int rowsPerUpload = 64;
    /// Room in an atlas sized for a scene's foreseen pictures beyond them, as one part in this many of them, for what
    /// it could not foresee: text that changes, and pictures drawn halved as well as whole.
    std::size_t unforeseenShare = 4;
    /// What a frame may spend on loading foreseen pictures and uploading those that show soon. One small picture
    /// takes a fraction of a millisecond.
    std::chrono::duration<double, std::milli> foresightPerFrame{2};

    /// Of a picture of that size in pixels, once halved.
    bool belongsInAtlas(std::pair<int, int> size) const {
        return static_cast<std::size_t>(size.first) * size.second <= largestInAtlas && size.second <= tallestInAtlas;
    }
};

} // namespace engine
