#pragma once

#include "engine/render/Image.h"

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <vector>

namespace engine {

class Texture;

/// Pictures being decoded on threads of their own, each until a frame takes it. A frame never waits for one that it
/// lets go of: that one goes once its thread is done.
class Decodes {
public:
    Decodes() = default;
    Decodes(const Decodes&) = delete;
    Decodes& operator=(const Decodes&) = delete;
    /// Waits for the threads still under way, as they decode into what it holds.
    ~Decodes() = default;

    /// Starts decoding `texture` on a thread, unless that has begun.
    void start(const Texture* texture);
    bool contains(const Texture* texture) const { return running_.contains(texture); }
    bool isDone(const Texture* texture) const;
    /// The picture, once its thread is done: this waits for it. None if it was not started.
    std::optional<Image> take(const Texture* texture);
    /// Lets go of one, without waiting.
    void drop(const Texture* texture);
    void dropAll();
    /// Lets go of those that are done and that nothing waits for: one under way may yet be taken over by a scene that
    /// wants it again. And of those dropped, now done.
    void letGoOfDone(const std::function<bool(const Texture*)>& isWanted);

private:
    void letGoOfDropped();

    std::map<const Texture*, std::future<Image>> running_;
    /// Dropped while under way, each kept until its thread is done, since letting go of it would wait.
    std::vector<std::future<Image>> dropped_;
};

} // namespace engine
