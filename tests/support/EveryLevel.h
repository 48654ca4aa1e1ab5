#pragma once

#include "levels/Catalogue.h"

namespace game {

/// The global numbers of all levels, for tests that are run once for each.
inline std::vector<int> everyLevel() {
    std::vector<int> numbers;
    for (const auto& [number, entry] : Catalogue::entries())
        numbers.push_back(number);
    return numbers;
}

inline std::string classOfLevel(int number) {
    return Catalogue::entries().at(number).className;
}

} // namespace game
