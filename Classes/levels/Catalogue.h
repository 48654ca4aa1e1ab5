#pragma once

#include "play/Level.h"

#include <map>

namespace game {

/// Every level by its global number. Levels enter themselves, so nothing else includes a level's class.
class Catalogue {
public:
    struct Entry {
        const char* className;
        std::unique_ptr<Level> (*make)();
    };

    static const std::map<int, Entry>& entries() { return table(); }
    /// The level of that global number, or null if there is none.
    static std::unique_ptr<Level> make(int global);

    template <class L>
    static bool enter(int number, const char* className) {
        const auto make = []() -> std::unique_ptr<Level> { return std::make_unique<L>(); };
        return table().emplace(number, Entry{className, make}).second;
    }

private:
    static std::map<int, Entry>& table();
};

} // namespace game

/// Declares a level's class, whose constructor follows, and enters it in the catalogue.
#define DECLARE_LEVEL(Class, number)                                                                                   \
    struct Class final : Level {                                                                                       \
        Class();                                                                                                       \
    };                                                                                                                 \
    [[maybe_unused]] const bool entered##Class = Catalogue::enter<Class>(number, #Class)
