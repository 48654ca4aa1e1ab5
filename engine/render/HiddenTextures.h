#pragma once

#include "engine/render/Canvas.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Pictures that a frame found new and hidden under one on top. Most show soon, as a title card goes, so they wait in
/// turn to be loaded one a frame in the frames after; the first frame, which found them, has enough to do.
class HiddenTextures {
public:
    using Key = TextureUse;

    /// Notes those that a frame hid which the frame before did not, and which it neither draws nor `isHeld`.
    void noteFrame(std::span<const Key> hid, std::span<const Key> drawn, const std::function<bool(const Key&)>& isHeld);
    /// What the frame under way newly hid, as noted.
    const std::vector<Key>& newlyHidden() const { return newlyHidden_; }
    /// Puts those in turn once the frame ends.
    void queueNewlyHidden();

    /// The next in turn, no longer waiting.
    std::optional<Key> next();
    bool isEmpty() const { return waiting_.empty(); }
    bool waitsFor(const Texture* texture) const;
    /// Forgets all, as after a purge, which takes their files.
    void clear();

private:
    std::vector<Key> waiting_;
    std::vector<Key> newlyHidden_;
    std::vector<Key> hiddenBefore_; ///< What the frame before hid, which is not noted again.
};

} // namespace engine
