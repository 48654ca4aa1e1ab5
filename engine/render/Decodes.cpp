// Decodes big pictures on threads of their own so that a frame never stalls on one, and lets go of those a scene no
// longer wants without waiting for them.

#include "engine/render/Decodes.h"

#include "engine/render/Texture.h"

#include <chrono>

namespace engine {
namespace {

bool isReady(const std::future<Image>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void Decodes::start(const Texture* texture) {
    if (!running_.contains(texture))
        running_.emplace(texture, std::async(std::launch::async | std::launch::deferred, texture->decode));
}

bool Decodes::isDone(const Texture* texture) const {
    const auto decoding = running_.find(texture);
    return decoding != running_.end() && isReady(decoding->second);
}

std::optional<Image> Decodes::take(const Texture* texture) {
    auto decoding = running_.extract(texture);
    if (!decoding)
        return std::nullopt;
    return decoding.mapped().get();
}

void Decodes::drop(const Texture* texture) {
    if (auto decoding = running_.extract(texture); decoding && !isReady(decoding.mapped()))
        dropped_.push_back(std::move(decoding.mapped()));
    letGoOfDropped();
}

void Decodes::dropAll() {
    for (auto& [texture, decoding] : running_)
        if (!isReady(decoding))
            dropped_.push_back(std::move(decoding));
    running_.clear();
    letGoOfDropped();
}

void Decodes::letGoOfDone(const std::function<bool(const Texture*)>& isWanted) {
    std::erase_if(running_,
                  [&](const auto& decoding) { return !isWanted(decoding.first) && isReady(decoding.second); });
    letGoOfDropped();
}

void Decodes::letGoOfDropped() {
    std::erase_if(dropped_, isReady);
}

} // namespace engine
