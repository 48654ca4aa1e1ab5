// Turns the levels named on a command line, as numbers, ranges or "all", into the catalogue's numbers, refusing a name
// that covers none.

#include "LevelNames.h"

#include "levels/Catalogue.h"

#include <sstream>

namespace sim {

using game::Catalogue;

std::vector<int> levelsNamed(const std::vector<std::string>& names) {
    std::vector<int> levels;
    for (const std::string& name : names) {
        std::istringstream text(name == "all" ? "1-9999" : name);
        int first = 0;
        text >> first;
        int last = first;
        if (!text.eof() && text.get() == '-')
            text >> last;
        const std::size_t before = levels.size();
        for (const auto& [number, entry] : Catalogue::entries())
            if (text && text.eof() && number >= first && number <= last)
                levels.push_back(number);
        if (levels.size() == before)
            throw std::runtime_error("there is no level \"" + name + "\"");
    }
    return levels;
}

} // namespace sim
