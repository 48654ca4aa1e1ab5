#include "levels/Catalogue.h"

#include "app/Navigation.h"

namespace game {

std::map<int, Catalogue::Entry>& Catalogue::table() {
    static std::map<int, Entry> entries;
    return entries;
}

std::unique_ptr<Node> makeLevel(int global) {
    const auto found = Catalogue::entries().find(global);
    return found == Catalogue::entries().end() ? nullptr : found->second.make();
}

bool openLevel(int global) {
    std::unique_ptr<Node> level = makeLevel(global);
    if (!level)
        return false;
    director().replaceScene(std::move(level));
    return true;
}

} // namespace game
