// Chooses the folder of pictures that suits the window as shown: the sharper one where the fitted pictures would be
// enlarged, so that a large window is not drawn from pictures made for a phone's screen.

#include "SharperPictures.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

/// Every resource folder has it, and it is as large in points as its texels say.
constexpr const char* probe = "window_icon.png";

/// Of the axis that is enlarged less, so that rounding the letterbox to whole pixels does not switch folders.
float pixelsPerPoint(Size shown) {
    const Size visible = view().visibleArea().size;
    return std::min(shown.width / visible.width, shown.height / visible.height);
}

} // namespace

std::string picturesFor(Size shown, int largestTexture) {
    const bool enlarged = pixelsPerPoint(shown) > view().contentScale();
    return enlarged && largestTexture >= sharperFolderLargestSide ? sharperFolder : "";
}

SpriteFrame usePictures(const std::string& folder) {
    assets().setSharperFolder(folder);
    return assets().picture(probe);
}

void PictureChoice::follow(Size shown, int largestTexture) {
    const std::string folder = picturesFor(shown, largestTexture);
    if (folder_ == folder)
        return;
    folder_ = folder;
    const SpriteFrame measure = usePictures(folder);
    log("pictures from %s: %.2f texels a pixel", folder.empty() ? "the fitted folder" : folder.c_str(),
        measure.pixels.size.height / measure.size.height / pixelsPerPoint(shown));
}

} // namespace desktop
