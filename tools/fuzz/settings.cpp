// Any bytes as the save file. The store starts from them or sets them aside, as the game does when some keys must hold
// one type, never crashes, and what it writes next it reads again.
#include "engine/storage/Settings.h"
#include "Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const std::filesystem::path& folder = scratch.folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    scratch.write("settings.json", data, size);
    static engine::Settings examples({});
    examples.setInt("totalstars", 0);
    examples.setBool("firstlaunch", true);
    {
        engine::Settings settings(folder);
        settings.requireTypes(examples);
        settings.setInt("fuzz", 1);
    }
    const engine::Settings again(folder);
    if (again.getInt("fuzz") != 1)
        std::abort();
    return 0;
}
