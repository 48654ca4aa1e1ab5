/*
 * Walks a tree of nodes and lists, once each, the textures that its sprites, progress timers and
 * particle emitters draw. The list keeps the order in which they are met, a node before its
 * children, and hidden nodes count too.
 */
#include "play/ForeseenPictures.h"

#include "engine/render/Assets.h"
#include "engine/render/ParticleDef.h"
#include "engine/scene/ProgressTimer.h"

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
    if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(&node))
        hold(bar->frame().texture);
    // The textures belong to the emitters of the system's definition, so they are listed even
    // while no particle is alive.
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
