// Any bytes as an XML property list: the reader gives a value or null, and never crashes.

#include "Scratch.h"
#include "engine/render/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const nlohmann::json value = engine::readPropertyList(scratch.write("list.plist", data, size));
    // Walking the whole value finds any part that the conversion left unfit for use.
    std::size_t nodes = 0;
    const auto walk = [&](const auto& self, const nlohmann::json& node) -> void {
        ++nodes;
        if (node.is_structured())
            for (const nlohmann::json& child : node)
                self(self, child);
    };
    walk(walk, value);
    return 0;
}
