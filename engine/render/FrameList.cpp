#include "engine/render/FrameList.h"

#include "engine/render/PropertyList.h"

#include <cmath>

namespace engine {
namespace {

/// Whether a renderer can cut the rectangle from some picture. Whether it lies inside its own, only the picture says.
bool isUsable(const Rect& pixels) {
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
            const Rect pixels{{place.at("x"), place.at("y")}, {place.at("width"), place.at("height")}};
            if (!isUsable(pixels))
                return std::nullopt;
            list.frames[name] = pixels;
        }
        return list;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
