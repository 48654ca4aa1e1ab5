// Chooses the pictures' folder and the content scale for the device's screen, and notes the kind of screen that some
// layouts are made for, such as a tall phone's.

#include "app/ScreenFit.h"

#include "Game.h"
#include "app/Keys.h"
#include "app/Utils.h"

namespace game {
namespace {

struct ResourceSet {
    const char* folder;
    Size size; ///< The screen that its pictures are drawn for, in pixels.
    int resolutionType;
};

constexpr ResourceSet smallSet{"small", {320, 480}, 0};
constexpr ResourceSet mediumSet{"medium", {768, 1024}, 1};
constexpr float largeTabletWidth = 1536;
constexpr float tallPhoneHeight = 1136;
constexpr float tallPhoneContentScale = 0.8f;

const ResourceSet& resourcesFor(Size frame) {
    return frame.height <= smallSet.size.height ? smallSet : mediumSet;
}

bool isTallPhone(Size frame) {
    return frame.height == tallPhoneHeight;
}

} // namespace

void fitScreen() {
    const Size frame = view().frameSize();
    const ResourceSet& resources = resourcesFor(frame);
    assets().setSearchOrder({resources.folder});
    Utils::SetResolutionType(resources.resolutionType);
    view().setContentScale(isTallPhone(frame) ? tallPhoneContentScale : resources.size.height / designSize.height);
    view().setDesignResolution(designSize, FitPolicy::NoBorder);
}

void recordScreen() {
    const Size frame = view().frameSize();
    const ResourceSet& resources = resourcesFor(frame);
    log("width: %f height:%f", frame.width, frame.height);
    if (&resources == &smallSet) {
        log("small res");
    } else if (frame.height <= mediumSet.size.height || isTallPhone(frame)) {
        log("medium res");
        settings().setBool(keys::tablet, frame.width == mediumSet.size.width || frame.width == largeTabletWidth);
    }
    if (isTallPhone(frame))
        log("Scale:%f", resources.size.height / designSize.height);
    Utils::SetIsiPhone5(isTallPhone(frame));
    Utils::setDesingResSize(static_cast<int>(designSize.width), static_cast<int>(designSize.height));
    Utils::setResourceResSize(static_cast<int>(resources.size.width), static_cast<int>(resources.size.height));
}

} // namespace game
