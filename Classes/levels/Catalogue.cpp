// The table that levels enter themselves into, so that a button or a test opens a level by its number and no file needs
// to include one.

#include "levels/Catalogue.h"

namespace game {

std::map<int, Catalogue::Entry>& Catalogue::table() {
    static std::map<int, Entry> entries;
    return entries;
}

std::unique_ptr<Level> Catalogue::make(int global) {
    const auto found = entries().find(global);
    return found == entries().end() ? nullptr : found->second.make();
}

} // namespace game
