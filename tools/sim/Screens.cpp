#include "Screens.h"

#include "screens/MainScreen.h"

namespace sim {

using namespace game;

const std::vector<Screen>& screens() {
    static const std::vector<Screen> table{
        {"title", [] { return std::make_unique<MainScreen>(); }},
    };
    return table;
}

} // namespace sim
