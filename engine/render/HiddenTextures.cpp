// Queues pictures that a frame found new but hidden under another, such as a level behind its title card, to be loaded
// one a frame afterwards rather than all in the busy frame that found them.

#include "engine/render/HiddenTextures.h"

#include <algorithm>

namespace engine {

void HiddenTextures::noteFrame(std::span<const Key> hid, std::span<const Key> drawn,
                               const std::function<bool(const Key&)>& isHeld) {
    newlyHidden_.clear();
    for (const Key& key : hid)
        if (std::ranges::find(hiddenBefore_, key) == hiddenBefore_.end() && !isHeld(key) &&
            std::ranges::find(drawn, key) == drawn.end())
            newlyHidden_.push_back(key);
    hiddenBefore_.assign(hid.begin(), hid.end());
}

void HiddenTextures::queueNewlyHidden() {
    for (const Key& key : newlyHidden_)
        if (std::ranges::find(waiting_, key) == waiting_.end())
            waiting_.push_back(key);
    newlyHidden_.clear();
}

std::optional<HiddenTextures::Key> HiddenTextures::next() {
    if (waiting_.empty())
        return std::nullopt;
    const Key key = waiting_.front();
    waiting_.erase(waiting_.begin());
    return key;
}

bool HiddenTextures::waitsFor(const Texture* texture) const {
    return std::ranges::any_of(waiting_, [&](const Key& key) { return key.texture == texture; });
}

void HiddenTextures::clear() {
    waiting_.clear();
    hiddenBefore_.clear();
}

} // namespace engine
