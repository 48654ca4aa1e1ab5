// Runs the scene of the moment: each tick's tilt, tasks and changes of scene, the cross-fade and the overlay drawn over
// them, and a warning to the renderer of the pictures that a scene will soon show.

#include "engine/scene/Director.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace engine {

Director::Hold::Hold(Director& director) : director_(director) {
    ++director_.holds_;
}

Director::Hold::~Hold() {
    if (--director_.holds_ == 0) {
        director_.settle();
    }
}

namespace {

Director* alive = nullptr;

} // namespace

Director::Director(Assets& assets, const View& view) : assets_(assets), view_(view) {
    if (alive)
        throw std::logic_error("only one Director may be alive at a time");
    alive = this;
}

Director::~Director() {
    // Nodes may still reach the director as they go.
    discarded_.clear();
    fade_ = {};
    next_.reset();
    overlay_.reset();
    scene_.reset();
    alive = nullptr;
}

Director& director() {
    assert(alive && "no Director is alive");
    return *alive;
}

void Director::replaceScene(std::unique_ptr<Node> scene) {
    crossFadeTo(std::move(scene), 0);
}

void Director::crossFadeTo(std::unique_ptr<Node> scene, float seconds) {
    const Hold hold(*this);
    if (next_) {
        discard(std::move(next_->scene));
    }
    next_ = Change{std::move(scene), ticksIn(seconds)};
}

void Director::setOverlay(std::unique_ptr<Node> overlay) {
    const Hold hold(*this);
    if (overlay_) {
        overlay_->exit();
        discard(std::move(overlay_));
    }
    overlay_ = std::move(overlay);
    if (overlay_)
        overlay_->enter();
}

void Director::setTilt(float x) {
    tilt_ = std::clamp(x, -1.0f, 1.0f);
}

void Director::tick() {
    if (stopped_) {
        return;
    }
    const Hold hold(*this);
    // A fade goes on under a pause: it shuts out input, so nothing could end that pause otherwise.
    if (isCrossFading() && ++fade_.elapsed >= fade_.ticks) {
        discard(std::move(fade_.from));
        log("the scene takes touches");
    }
    if (!paused_) {
        ++ticks_;
        scheduler_.tick();
    }
}

void Director::draw(Canvas& canvas) const {
    drawScene(canvas);
    if (isCrossFading()) {
        canvas.beginGroup();
        fade_.from->drawTree(canvas, {}, 1);
        canvas.endGroup(255 * (1 - static_cast<float>(fade_.elapsed) / static_cast<float>(fade_.ticks)));
    }
    if (overlay_)
        overlay_->drawTree(canvas, {}, 1);
}

void Director::discard(std::unique_ptr<Node> node) {
    if (node) {
        discarded_.push_back(std::move(node));
    }
}

void Director::settle() {
    // Removed nodes go before the scene that they were part of. Their destructors may remove others, which
    // settles from within, so the change of scene is taken out of reach first.
    std::optional<Change> change = std::exchange(next_, std::nullopt);
    for (auto& node : std::exchange(discarded_, {})) {
        node.reset();
    }
    if (change) {
        changeScene(std::move(*change));
    }
}

void Director::foresee(std::vector<TextureUse> pictures) {
    foreseen_.pictures = std::move(pictures);
    ++foresights_;
}

void Director::foreseeUncovering(float seconds) {
    uncoveringBy_ = ticks_ + ticksIn(seconds);
}

void Director::foreseeSoon(const std::vector<const Texture*>& pictures) {
    std::vector<TextureUse> whole;
    for (const Texture* texture : pictures)
        whole.push_back({texture, 0});
    foreseeSoonAsDrawn(std::move(whole));
}

void Director::foreseeSoonAsDrawn(std::vector<TextureUse> pictures) {
    foreseen_.soon = std::move(pictures);
    ++foresights_;
}

void Director::drawScene(Canvas& canvas) const {
    if (scene_)
        scene_->drawTree(canvas, {}, 1);
}

void Director::changeScene(Change change) {
    const Hold hold(*this);
    if (scene_) {
        scene_->exit();
    }
    scheduler_.sweep();
    discard(std::move(fade_.from));
    std::unique_ptr<Node> old = std::exchange(scene_, std::move(change.scene));
    if (scene_ && change.fadeTicks > 0) {
        fade_ = {std::move(old), change.fadeTicks};
    } else {
        discard(std::move(old));
    }
    uncoveringBy_ = -1;
    if (!foreseen_.pictures.empty() || !foreseen_.soon.empty()) {
        foreseen_ = {};
        ++foresights_;
    }
    if (scene_) {
        scene_->enter();
        if (!isCrossFading())
            log("the scene takes touches");
    }
}

} // namespace engine
