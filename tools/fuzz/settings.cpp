// Any bytes as the save file. The store starts from them or sets them aside, as the game does when some keys must hold
// values of one type and range, never crashes, and what it writes next it reads again.

#include "engine/storage/Settings.h"
#include "Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const std::filesystem::path& folder = scratch.folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    scratch.write("settings.json", data, size);
    static const std::vector<engine::Settings::Requirement> table{
        {.key = "totalstars", .standIn = 0, .lowest = 0},
        {.key = "selectedzib", .standIn = 1, .lowest = 1, .highest = 6, .aboveHighest = [](const auto&) { return 3; }},
        {.key = "firstlaunch", .standIn = true},
        {.key = "islonger", .standIn = 0, .fromOutside = true},
    };
    {
        engine::Settings settings(folder);
        settings.require(table);
        settings.setInt("fuzz", 1);
    }
    const engine::Settings again(folder);
    if (again.getInt("fuzz") != 1)
        std::abort();
    return 0;
}
