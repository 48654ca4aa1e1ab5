#pragma once

#include "engine/render/SpriteFrame.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
struct FrameList;
struct ParticleDef;
class View;

/// Finds the game's files and knows pictures, sprite sheets and their frames without decoding any pixels.
/// File names and frame names are separate name spaces. A missing or broken asset is reported once and counted.
class Assets {
public:
    /// Pictures take their sizes in points from the content scale of `view` in force when they are looked up.
    Assets(std::filesystem::path root, const View& view);
    ~Assets();

    /// The folders below the root to look in, in order, before the root itself.
    void setSearchOrder(std::vector<std::string> folders);
    /// A folder below the root with finer copies of the pictures and sheets, which are then drawn in place of the
    /// search order's; empty for none. Sizes in points still come from the search order's files, so nothing that is
    /// measured, laid out or collided changes: only the texels that a renderer decodes. What the folder lacks is
    /// drawn from the search order. Like the search order, it applies to what is looked up from now on.
    void setSharperFolder(std::string folder);
    const std::string& sharperFolder() const { return sharper_; }
    /// How many times as many pixels the pictures drawn have as those of the search order, by the first picture looked
    /// up from these folders that both have: 1 without a sharper one. What a renderer may hold grows by it, as each
    /// picture does.
    float pixelsPerFittedPixel() const { return library_->pixelsPerFittedPixel.value_or(1.0f); }

    /// Reports the name as faulty if no folder has it.
    std::optional<std::filesystem::path> find(std::string_view name);

    /// The whole of a picture file, sized by the content scale now in force. A missing one is empty.
    SpriteFrame picture(std::string_view file);

    /// Enters a frame list's frames in the cache, replacing frames of the same names.
    /// A list that is loaded loads again only once another list replaced one of its frames.
    void loadSheet(std::string_view frameList);
    /// A cached frame, or nothing. Asking is no fault.
    std::optional<SpriteFrame> findFrame(std::string_view name) const;
    /// A cached frame; a missing one is reported as faulty and is empty.
    SpriteFrame frame(std::string_view name);
    /// Loads `frameList` and collects the frames that `pattern` ("bubble%d.png") names for 1 to `count`,
    /// skipping those that the cache lacks.
    Animation animation(std::string_view frameList, const char* pattern, int count, float secondsPerFrame);

    /// A missing or broken definition has no emitters.
    const ParticleDef& particles(std::string_view definition);
    /// A font file at the root; ".ttf" may be left out. A missing or broken one is null.
    Font* font(std::string_view name);

    /// Forgets every cached frame and lets the renderer drop what it has decoded.
    void purge();
    /// How often that has happened; a renderer watches it.
    int purges() const { return purges_; }

    void reportFaulty(std::string_view name);
    const std::set<std::string, std::less<>>& faulty() const { return faulty_; }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// What names lead to under one search order and sharper folder. Failures are kept too, so no file is looked
    /// for twice. The sharper ones are null where that folder lacks the file.
    struct Library {
        ByName<std::optional<std::filesystem::path>> paths;
        ByName<std::unique_ptr<Texture>> textures;
        ByName<std::unique_ptr<Texture>> sharperTextures;
        ByName<std::unique_ptr<FrameList>> frameLists;
        ByName<std::unique_ptr<FrameList>> sharperFrameLists;
        ByName<std::unique_ptr<ParticleDef>> particles;
        std::optional<float> pixelsPerFittedPixel;
    };
    struct CachedFrame {
        const Texture* texture = nullptr; ///< Drawn.
        TexelRect pixels;                 ///< Of that texture.
        Size measured;                    ///< Pixels in the search order's sheet, which give the size in points.
        TexelRect kept;                   ///< Of a trimmed frame, as in `SpriteFrame`.
        const FrameList* list = nullptr;
    };

    void selectLibrary();
    /// Where a file is looked for: the search order, which reports it missing, or the sharper folder alone.
    enum class Source { SearchOrder, Sharper };
    /// `read(file, path)` once for each file, null if it fails or the sharper folder lacks the file.
    template <class T, class Read>
    const T* openOnce(ByName<std::unique_ptr<T>>& opened, std::string_view file, Source source, Read read);
    const Texture* texture(std::string_view file, Source source = Source::SearchOrder);
    const FrameList* readFrameList(std::string_view file, Source source = Source::SearchOrder);

    std::filesystem::path root_;
    const View& view_;
    std::vector<std::string> searchOrder_;
    std::string sharper_;
    std::map<std::pair<std::vector<std::string>, std::string>, Library> libraries_;
    Library* library_ = nullptr; ///< That of the search order and sharper folder in force.
    ByName<std::unique_ptr<Font>> fonts_;
    ByName<CachedFrame> frames_;
    std::set<const FrameList*> loadedSheets_;
    std::set<std::string, std::less<>> faulty_;
    int purges_ = 0;
};

} // namespace engine
