#pragma once

#include "engine/render/SpriteFrame.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds the game's files and knows pictures, sprite sheets and their frames without decoding any pixels.
/// File names and frame names are separate name spaces. A missing or broken asset is reported once and counted.
class Assets {
public:
    explicit Assets(std::filesystem::path root);
    ~Assets();

    /// The folders below the root to look in, in order, before the root itself.
    void setSearchOrder(std::vector<std::string> folders);
    /// Reports the name as faulty if no folder has it.
    std::optional<std::filesystem::path> find(std::string_view name);

    /// The whole of a picture file, sized by the content scale now in force. A missing one is empty.
    SpriteFrame picture(std::string_view file);

    /// Enters a frame list's frames in the cache, replacing frames of the same names.
    /// A list that is loaded loads again only once one of its frames was removed or replaced.
    void loadSheet(std::string_view frameList);
    void removeSheet(std::string_view frameList);
    void removeFrame(std::string_view name);
    /// A cached frame, or nothing. Asking is no fault.
    std::optional<SpriteFrame> findFrame(std::string_view name) const;
    /// A cached frame; a missing one is reported as faulty and is empty.
    SpriteFrame frame(std::string_view name);
    /// Loads `frameList` and collects the frames that `pattern` ("bubble%d.png") names for 1 to `count`,
    /// skipping those that the cache lacks.
    Animation animation(std::string_view frameList, const char* pattern, int count, float secondsPerFrame);

    /// Forgets every cached frame and lets the renderer drop what it has decoded.
    void purge();

    void reportFaulty(std::string_view name);
    const std::set<std::string, std::less<>>& faulty() const;
};

} // namespace engine
