// The screens other than levels that the tool can open by name, each page and tutorial as one of its own.

#include "Screens.h"

#include "screens/GameoverLayer.h"
#include "screens/HelpLayer.h"
#include "screens/LoadingScene.h"
#include "screens/MainScreen.h"
#include "screens/StarMap.h"
#include "screens/comic/ComicScene.h"
#include "selection/LevelSelection.h"
#include "selection/LevelSelectionScreen.h"
#include "store/BuyItemsScene.h"
#include "store/QuorvaneStore.h"
#include "tutorial/FirstTutorial.h"

namespace sim {

using namespace game;

namespace {

// The number is a template argument, so that each tutorial is a plain function without parameters,
// which `Screen::make` can hold as it is: `tutorial<3>` makes a `FirstTutorial(3)`. A number known
// only at run time would need a lambda that captures it.
template <int number>
std::unique_ptr<Node> tutorial() {
    auto overlay = std::make_unique<FirstTutorial>(number);
    // The overlay is returned as the root of its scene, with no parent here to scale it, so it has
    // to carry the scale itself.
    overlay->setScale(FirstTutorial::shownScale);
    return overlay;
}

} // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. Building it makes no scene: the constructors run only when a `make` is called, which
// `Sandbox::open` does once its engine is up, and each call gives a new scene that the caller
// owns.
const std::vector<Screen>& screens() {
    // Names have to differ, since the lookup in `makeScene` takes the first match, and must not be
    // whole numbers, which it reads as levels. They are views of string literals, so they stay
    // valid; a view of a temporary string would dangle. The bench opens every entry in this order,
    // so a new one also lengthens its run and enters its mean over the screens.
    static const std::vector<Screen> table{
        {"MainScreen", [] { return std::make_unique<MainScreen>(); }},
        {"QuorvaneStore", [] { return std::make_unique<QuorvaneStore>(); }},
        {"BuyItemsScene", [] { return std::make_unique<BuyItemsScene>(0); }},
        {"BuyItemsScene-ships", [] { return std::make_unique<BuyItemsScene>(1); }},
        {"BuyItemsScene-frost-bombs", [] { return std::make_unique<BuyItemsScene>(2); }},
        {"BuyItemsScene-shields", [] { return std::make_unique<BuyItemsScene>(3); }},
        {"BuyItemsScene-gravity", [] { return std::make_unique<BuyItemsScene>(5); }},
        {"BuyItemsScene-teleports", [] { return std::make_unique<BuyItemsScene>(6); }},
        {"BuyItemsScene-magnets", [] { return std::make_unique<BuyItemsScene>(7); }},
        {"VoidLevelSelection", [] { return std::make_unique<VoidLevelSelection>(); }},
        {"TurbulentLevelSelection", [] { return std::make_unique<TurbulentLevelSelection>(); }},
        {"SolarLevelSelection", [] { return std::make_unique<SolarLevelSelection>(); }},
        {"LevelSelection", [] { return std::make_unique<LevelSelection>(); }},
        {"ComicScene", [] { return std::make_unique<ComicScene>(); }},
        {"StarMap", [] { return std::make_unique<StarMap>(); }},
        {"LoadingScene", [] { return std::make_unique<LoadingScene>(); }},
        {"HelpLayer", [] { return std::make_unique<HelpLayer>(1); }},
        {"HelpLayer-2", [] { return std::make_unique<HelpLayer>(2); }},
        {"HelpLayer-3", [] { return std::make_unique<HelpLayer>(3); }},
        {"HelpLayer-4", [] { return std::make_unique<HelpLayer>(4); }},
        {"GameoverLayer", [] { return std::make_unique<GameoverLayer>(GameoverLayer::Theme::Blue, 1); }},
        {"GameoverLayer-red", [] { return std::make_unique<GameoverLayer>(GameoverLayer::Theme::Red, 41); }},
        {"FirstTutorial", tutorial<1>},
        {"FirstTutorial-2", tutorial<2>},
        {"FirstTutorial-3", tutorial<3>},
        {"FirstTutorial-4", tutorial<4>},
        {"FirstTutorial-5", tutorial<5>},
        {"FirstTutorial-6", tutorial<6>},
        {"FirstTutorial-7", tutorial<7>},
        {"FirstTutorial-8", tutorial<8>},
        {"FirstTutorial-9", tutorial<9>},
        {"FirstTutorial-10", tutorial<10>},
        {"FirstTutorial-11", tutorial<11>},
        {"FirstTutorial-12", tutorial<12>},
        {"FirstTutorial-13", tutorial<13>},
    };
    return table;
}

} // namespace sim
