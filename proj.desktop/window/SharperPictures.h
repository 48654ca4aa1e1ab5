#pragma once

#include "engine/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <optional>
#include <string>

namespace desktop {

/// The resource folder of pictures drawn at the design size. The game fits its screen with coarser ones, made for
/// screens up to 1,024 pixels high, and a window may show the frame far larger than that.
inline constexpr const char* sharperFolder = "large";
/// Its largest sheet fits in a texture of this side, which every desktop chip takes and phones need not.
inline constexpr int sharperFolderLargestSide = 4096;

/// The sharper folder where a frame shown `shown` pixels large gives a point more pixels than the pictures that
/// the game fitted its screen with have texels, and the chip takes textures of `largestTexture`; else none.
std::string picturesFor(engine::Size shown, int largestTexture);

/// Has what is looked up from now on drawn from `folder` (the fitted folder alone if empty), and gives the picture
/// that every folder has at its own density, looked up first so that the ratio of the folders' densities, by which
/// the renderer's budget grows, is taken from it and not from a picture drawn at a density of its own.
engine::SpriteFrame usePictures(const std::string& folder);

/// Has what is looked up from now on drawn from the folder that suits the frame as shown, and says so when that
/// changes. A scene on the stage keeps the pictures it has; the next one is drawn from the new folder.
class PictureChoice {
public:
    void follow(engine::Size shown, int largestTexture);

private:
    std::optional<std::string> folder_;
};

} // namespace desktop
