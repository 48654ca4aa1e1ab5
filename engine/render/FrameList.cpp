#include "engine/render/FrameList.h"

#include "engine/render/PropertyList.h"

namespace engine {

std::optional<FrameList> FrameList::read(const std::filesystem::path& file) {
    try {
        const nlohmann::json root = readPropertyList(file);
        FrameList list{.texture = root.at("texture")};
        for (const auto& [name, place] : root.at("frames").items()) {
            const Rect stored{{place.at("x"), place.at("y")}, {place.at("width"), place.at("height")}};
            list.frames[name] = stored;
            if (place.contains("sourceWidth")) {
                list.frames[name] = {stored.origin - Vec2{place.at("offsetX"), place.at("offsetY")},
                                     {place.at("sourceWidth"), place.at("sourceHeight")}};
                list.kept[name] = stored;
            }
        }
        return list;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
