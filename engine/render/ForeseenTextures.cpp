// Keeps what the running scene said it will show, and how much of it has been loaded, so that pictures are ready a
// little each frame before they appear instead of all at once when they do.

#include "engine/render/ForeseenTextures.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

void ForeseenTextures::foresee(const Foresight& foresight, const TextureBudgets& budgets) {
    pictures_.clear();
    soon_.clear();
    const auto foreseeInAtlas = [&](const Key& key) {
        if (!contains(key))
            pictures_.push_back(key);
    };
    for (const Key& key : foresight.pictures)
        if (key.texture && budgets.belongsInAtlas(key.texture->sizeHalved(key.halvings)))
            foreseeInAtlas(key);
    // One that shows soon drawn small enough for the atlas (a hole drawn at 0.4 of a picture too large for it) needs
    // room there, which is made before the scene's first frame only for what is foreseen. Where its whole is foreseen
    // there, the whole's room passes to it when it is drawn, and room for both would only grow the atlas.
    for (const Key& key : foresight.soon) {
        if (!key.texture)
            continue;
        if (budgets.belongsInAtlas(key.texture->sizeHalved(key.halvings))) {
            if (key.halvings == 0 || !contains({key.texture, 0}))
                foreseeInAtlas(key);
        } else if (key.texture->decodesOnAnyThread && !showsSoon(key)) {
            soon_.push_back(key);
        }
    }
    unloaded_ = pictures_;
    isNew_ = true;
}

bool ForeseenTextures::contains(const Key& key) const {
    return std::ranges::find(pictures_, key) != pictures_.end();
}

bool ForeseenTextures::showsSoon(const Texture* texture) const {
    return std::ranges::find(soon_, texture, &Key::texture) != soon_.end();
}

bool ForeseenTextures::showsSoon(const Key& key) const {
    return std::ranges::find(soon_, key) != soon_.end();
}

void ForeseenTextures::forgetSoon(const Key& key) {
    std::erase(soon_, key);
}

void ForeseenTextures::putBackSoon(const Key& key) {
    if (!showsSoon(key))
        soon_.insert(soon_.begin(), key);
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
