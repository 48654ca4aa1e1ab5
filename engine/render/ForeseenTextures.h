#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Foresight.h"
#include "engine/render/TextureBudgets.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// What the running scene said that it will show, and how far it is loaded: the small pictures that the atlas is
/// sized for at once and loaded with a little each frame, and the large ones that show soon.
class ForeseenTextures {
public:
    using Key = TextureUse;

    /// Takes the scene's word in place of the last scene's: of `pictures` drawn whole, and of `soon` as it says.
    void foresee(const Foresight& foresight, const TextureBudgets& budgets);

    /// Those that belong in the atlas, in the order foreseen.
    const std::vector<Key>& pictures() const { return pictures_; }
    bool contains(const Key& key) const;
    /// Large pictures that show soon and are not yet held, in the order foreseen.
    const std::vector<Key>& soon() const { return soon_; }
    /// Whether it shows soon, at any halvings.
    bool showsSoon(const Texture* texture) const;
    bool showsSoon(const Key& key) const;
    /// Leaves out one that is held, or that will not be.
    void forgetSoon(const Key& key);
    /// Puts one back first, whose upload gave way to what shows.
    void putBackSoon(const Key& key);

    /// Whether the atlas has yet to be sized for what was foreseen; the frame that asks, which sizes it, is noted.
    bool takeNewsAt(std::int64_t frame);
    /// Whether that frame sized the atlas for them, which has the scene's first pictures to load.
    bool wasSizedAt(std::int64_t frame) const { return sizedAt_ == frame; }

    /// Those of `pictures` left to be loaded, last first.
    std::optional<Key> nextUnloaded();
    bool allLoaded() const { return unloaded_.empty(); }
    /// After the atlas let go of them, all are to be loaded again.
    void unloadAll() { unloaded_ = pictures_; }
    /// The same, where the atlas started over at its size: they have to find their room again too.
    void unloadAndResize() {
        unloadAll();
        isNew_ = !pictures_.empty();
    }

private:
    std::vector<Key> pictures_;
    std::vector<Key> unloaded_;
    std::vector<Key> soon_;
    bool isNew_ = false;        ///< Until a frame has sized the atlas for it.
    std::int64_t sizedAt_ = -1; ///< The frame that did.
};

} // namespace engine
