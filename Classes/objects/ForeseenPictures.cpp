#include "objects/ForeseenPictures.h"

#include "engine/input/MenuItem.h"
#include "engine/render/Assets.h"
#include "engine/render/ParticleDef.h"
#include "engine/scene/ProgressTimer.h"
#include "objects/Coin.h"

#include <algorithm>

namespace game {
namespace {

void gather(const Node& node, std::vector<const engine::Texture*>& pictures) {
    const auto hold = [&](const engine::Texture* texture) {
        if (texture && std::ranges::find(pictures, texture) == pictures.end())
            pictures.push_back(texture);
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
    if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node))
        for (const engine::EmitterDef& emitter : assets().particles(particles->definition()).emitters)
            hold(emitter.frame.texture);
    for (const auto& child : node.children())
        gather(*child, pictures);
}

} // namespace

std::vector<const engine::Texture*> picturesHeldBy(const Node& root) {
    std::vector<const engine::Texture*> pictures;
    gather(root, pictures);
    return pictures;
}

} // namespace game
