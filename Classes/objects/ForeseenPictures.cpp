// Finds the pictures a scene holds and those its opening pan will show, in the order they are needed, so that the
// renderer can load them before the player sees them rather than stall as they appear.

#include "objects/ForeseenPictures.h"

#include "engine/input/MenuItem.h"
#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/render/Coverage.h"
#include "engine/render/ParticleDef.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "objects/Coin.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {
namespace {

void gather(const Node& node, std::vector<engine::TextureUse>& pictures) {
    const auto hold = [&](const engine::Texture* texture, int halvings = 0) {
        const engine::TextureUse use{texture, halvings};
        if (texture && std::ranges::find(pictures, use) == pictures.end())
            pictures.push_back(use);
    };
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        hold(sprite->frame().texture);
    // A coin shows its star only until its first tick; then it spins through its sheet.
    if (const auto* coin = dynamic_cast<const Coin*>(&node))
        for (const SpriteFrame& frame : Coin::starsAnimation(coin->kind).frames)
            hold(frame.texture);
    if (const auto* button = dynamic_cast<const engine::MenuItem*>(&node))
        hold(button->normalFrame().texture);
    if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(&node))
        hold(bar->frame().texture);
    // Room kept for the whole alone would go to the halving drawn first, and the whole, drawn later, would find none.
    if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node))
        for (const engine::EmitterDef& emitter : assets().particles(particles->definition()).emitters)
            for (int halvings = 0; halvings <= engine::mostHalvings; ++halvings)
                hold(emitter.frame.texture, halvings);
    for (const auto& child : node.children())
        gather(*child, pictures);
}

} // namespace

std::vector<engine::TextureUse> picturesHeldBy(const Node& root) {
    std::vector<engine::TextureUse> pictures;
    gather(root, pictures);
    return pictures;
}

std::vector<engine::TextureUse> picturesAlongThePan(Node& panned, float endY) {
    std::vector<engine::TextureUse> pictures;
    const auto hold = [&](const engine::TextureUse& use) {
        if (use.texture && std::ranges::find(pictures, use) == pictures.end())
            pictures.push_back(use);
    };
    // Drawn as a frame would draw it, so that what the frame would hide, halve or clip away counts as it would. But
    // without its particles: a system's first drawing seeds it, and the drawings after emit along the way between.
    std::vector<Node*> particles;
    const std::function<void(Node&)> hideParticles = [&](Node& node) {
        if (node.isVisible() && dynamic_cast<engine::ParticleSystem*>(&node))
            particles.push_back(&node.setVisible(false));
        for (const auto& child : node.children())
            hideParticles(*child);
    };
    if (Node* scene = director().scene())
        hideParticles(*scene);
    engine::Canvas canvas(view());
    const auto drawAt = [&](float y) {
        panned.setY(y);
        canvas.reset(view().frameSize(), view().visibleArea());
        director().drawScene(canvas);
        for (const engine::TextureUse& use : canvas.hidden())
            hold(use);
        for (const engine::DrawCommand& command : canvas.commands())
            if (command.kind == engine::DrawCommand::Kind::Triangles)
                hold({command.texture, command.halvings});
    };
    const float startY = panned.y();
    const float step = std::copysign(view().visibleArea().size.height / 2, endY - startY);
    drawAt(startY);
    drawAt(endY);
    for (float y = startY + step; (endY - y) * step > 0; y += step)
        drawAt(y);
    panned.setY(startY);
    for (Node* each : particles)
        each->setVisible(true);
    return pictures;
}

} // namespace game
