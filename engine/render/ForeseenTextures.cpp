#include "engine/render/ForeseenTextures.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

void ForeseenTextures::foresee(const Foresight& foresight, const TextureBudgets& budgets) {
    const auto wholeSize = [](const Texture* texture) {
        return std::pair{static_cast<int>(texture->size.width), static_cast<int>(texture->size.height)};
    };
    pictures_.clear();
    for (const Texture* texture : foresight.pictures) {
        const Key key{texture, 0};
        if (texture && budgets.belongsInAtlas(wholeSize(texture)) && !contains(key))
            pictures_.push_back(key);
    }
    unloaded_ = pictures_;
    isNew_ = true;

    soon_.clear();
    for (const Texture* texture : foresight.soon)
        if (texture && texture->decodesOnAnyThread && !budgets.belongsInAtlas(wholeSize(texture)) &&
            !showsSoon(texture))
            soon_.push_back(texture);
}

bool ForeseenTextures::contains(const Key& key) const {
    return std::ranges::find(pictures_, key) != pictures_.end();
}

bool ForeseenTextures::showsSoon(const Texture* texture) const {
    return std::ranges::find(soon_, texture) != soon_.end();
}

void ForeseenTextures::forgetSoon(const Texture* texture) {
    std::erase(soon_, texture);
}

bool ForeseenTextures::takeNewsAt(std::int64_t frame) {
    if (!std::exchange(isNew_, false))
        return false;
    sizedAt_ = frame;
    return true;
}

std::optional<ForeseenTextures::Key> ForeseenTextures::nextUnloaded() {
    if (unloaded_.empty())
        return std::nullopt;
    const Key key = unloaded_.back();
    unloaded_.pop_back();
    return key;
}

} // namespace engine
