// Keeps the game's parts stacked as the architecture draws them: no file includes one from a part above its own, so
// each part can be read, built and tested on what stands below it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path root = fs::path(TESTS_DIR).parent_path();

/// The parts of the game and the engine, each floor of them from the top down, as docs/architecture.md draws them.
/// A part is a path from the root that its files begin with; where two parts match, the longer one holds the file.
const std::vector<std::vector<std::string>> floors{
    {"proj.desktop/"},
    {"proj.desktop/window/"},
    {"proj.desktop/x11/", "proj.desktop/ending/"},
    {"Classes/AppDelegate."},
    {"Classes/levels/", "Classes/store/", "Classes/selection/"},
    {"Classes/play/", "Classes/screens/"},
    {"Classes/hud/", "Classes/tutorial/", "Classes/backgrounds/"},
    {"Classes/objects/"},
    {"Classes/app/"},
    {"Classes/Game.h"},
    {"engine/Screenshot."},
    {"engine/Engine."},
    {"engine/input/"},
    {"engine/scene/", "engine/audio/"},
    {"engine/render/window/"},
    {"engine/render/fill/"},
    {"engine/render/"},
    {"engine/storage/"},
    {"engine/"},
};

struct Place {
    std::string part;
    std::size_t floor = 0; ///< 0 is the top.
};

std::optional<Place> placeOf(const std::string& path) {
    std::optional<Place> place;
    for (std::size_t floor = 0; floor < floors.size(); ++floor)
        for (const std::string& part : floors[floor])
            if (path.starts_with(part) && (!place || part.size() > place->part.size()))
                place = Place{part, floor};
    return place;
}

/// The file of the tree that an include in `folder` names, from the root; empty for one from elsewhere, such as a
/// library. As the compiler does, a quoted name is looked for beside the file that includes it first, so that
/// "../scene/Node.h" is held to the floors as "engine/scene/Node.h" is.
std::string resolved(const std::string& included, const fs::path& folder) {
    for (const fs::path& from : {folder, root / "Classes", root})
        if (fs::is_regular_file(from / included))
            return fs::relative(from / included, root).generic_string();
    return {};
}

// A file includes only those in its own part or on lower floors, so that no arrow runs back up and each part can be
// read, built and tested with what stands below it alone.
TEST(Layering, EveryIncludePointsDown) {
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const char* top : {"engine", "Classes", "proj.desktop"}) {
        int files = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            ++files;
            const std::string path = fs::relative(entry.path(), root).generic_string();
            const std::optional<Place> from = placeOf(path);
            if (!from) {
                ADD_FAILURE() << path << " stands on no floor";
                continue;
            }
            std::ifstream source(entry.path());
            std::smatch match;
            for (std::string line; std::getline(source, line);) {
                if (!std::regex_search(line, match, include))
                    continue;
                const std::string target = resolved(match[1], entry.path().parent_path());
                const std::optional<Place> to = target.empty() ? std::nullopt : placeOf(target);
                if (to && to->part != from->part && to->floor <= from->floor)
                    ADD_FAILURE() << path << " includes " << target << ", which stands "
                                  << (to->floor == from->floor ? "beside" : "above") << " it";
            }
        }
        EXPECT_GT(files, 0) << "no source under " << root / top;
    }
}

} // namespace
