// Reads where each frame of a sprite sheet lies, and refuses a list whose rectangles no renderer could cut.

#include "engine/render/FrameList.h"

#include "engine/render/PropertyList.h"

#include <cmath>

namespace engine {
namespace {

/// Whether a renderer can cut the rectangle from some picture. Whether it lies inside its own, only the picture says.
bool isUsable(const TexelRect& pixels) {
    const auto isSize = [](float side) { return std::isfinite(side) && side >= 0; };
    return isSize(pixels.origin.x) && isSize(pixels.origin.y) && isSize(pixels.size.width) &&
           isSize(pixels.size.height) && pixels.size.width > 0 && pixels.size.height > 0;
}

} // namespace

std::optional<FrameList> FrameList::read(const std::filesystem::path& file) {
    try {
        const nlohmann::json root = readPropertyList(file);
        FrameList list{.texture = root.at("texture")};
        for (const auto& [name, place] : root.at("frames").items()) {
            const TexelRect stored{{place.at("x"), place.at("y")}, {place.at("width"), place.at("height")}};
            if (!isUsable(stored))
                return std::nullopt;
            list.frames[name] = stored;
            if (place.contains("sourceWidth")) {
                const TexelRect whole{stored.origin - Vec2{place.at("offsetX"), place.at("offsetY")},
                                      {place.at("sourceWidth"), place.at("sourceHeight")}};
                // A trimmed frame's whole may reach off the sheet, but its size and place must still be numbers.
                if (!std::isfinite(whole.origin.x) || !std::isfinite(whole.origin.y) ||
                    !std::isfinite(whole.size.width) || !std::isfinite(whole.size.height) ||
                    whole.size.width < stored.size.width || whole.size.height < stored.size.height)
                    return std::nullopt;
                list.frames[name] = whole;
                list.kept[name] = stored;
            }
        }
        return list;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
