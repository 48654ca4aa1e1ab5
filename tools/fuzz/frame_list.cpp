// Any bytes as a sprite sheet's frame list: a list that is read has only rectangles that a renderer can use.

#include "Scratch.h"
#include "engine/render/FrameList.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const auto list = engine::FrameList::read(scratch.write("sheet.plist", data, size));
    if (!list)
        return 0;
    for (const auto& [name, pixels] : list->frames) {
        const float numbers[] = {pixels.origin.x, pixels.origin.y, pixels.size.width, pixels.size.height};
        for (const float number : numbers)
            if (!std::isfinite(number) || number < 0)
                std::abort();
    }
    return 0;
}
