// Any bytes as the save file. The store starts from them or sets them aside, never crashes, and what it writes next it
// reads again.
#include "Scratch.h"
#include "engine/storage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const std::filesystem::path& folder = scratch.folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    scratch.write("settings.json", data, size);
    {
        engine::Settings settings(folder);
        settings.setInt("fuzz", 1);
    }
    const engine::Settings again(folder);
    if (again.getInt("fuzz") != 1)
        std::abort();
    return 0;
}
