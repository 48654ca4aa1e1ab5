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

template <int number>
std::unique_ptr<Node> tutorial() {
    auto overlay = std::make_unique<FirstTutorial>(number);
    overlay->setScale(FirstTutorial::shownScale);
    return overlay;
}

} // namespace

const std::vector<Screen>& screens() {
    static const std::vector<Screen> table{
        {"title", [] { return std::make_unique<MainScreen>(); }},
        {"store", [] { return std::make_unique<QuorvaneStore>(); }},
        {"store-pilots", [] { return std::make_unique<BuyItemsScene>(0); }},
        {"store-ships", [] { return std::make_unique<BuyItemsScene>(1); }},
        {"store-frost-bombs", [] { return std::make_unique<BuyItemsScene>(2); }},
        {"store-shields", [] { return std::make_unique<BuyItemsScene>(3); }},
        {"store-gravity", [] { return std::make_unique<BuyItemsScene>(5); }},
        {"store-teleports", [] { return std::make_unique<BuyItemsScene>(6); }},
        {"store-magnets", [] { return std::make_unique<BuyItemsScene>(7); }},
        {"selection-void", [] { return std::make_unique<LevelSelectionScreen>(Space::Void); }},
        {"selection-turbulent", [] { return std::make_unique<LevelSelectionScreen>(Space::Turbulent); }},
        {"selection-solar", [] { return std::make_unique<LevelSelectionScreen>(Space::Solar); }},
        {"selection-older", [] { return std::make_unique<LevelSelection>(); }},
        {"comic", [] { return std::make_unique<ComicScene>(); }},
        {"map", [] { return std::make_unique<StarMap>(); }},
        {"loading", [] { return std::make_unique<LoadingScene>(); }},
        {"help1", [] { return std::make_unique<HelpLayer>(1); }},
        {"help2", [] { return std::make_unique<HelpLayer>(2); }},
        {"help3", [] { return std::make_unique<HelpLayer>(3); }},
        {"help4", [] { return std::make_unique<HelpLayer>(4); }},
        {"gameover", [] { return std::make_unique<GameoverLayer>(GameoverLayer::Theme::Blue, 1); }},
        {"gameover-red", [] { return std::make_unique<GameoverLayer>(GameoverLayer::Theme::Red, 41); }},
        {"tutorial1", tutorial<1>},
        {"tutorial2", tutorial<2>},
        {"tutorial3", tutorial<3>},
        {"tutorial4", tutorial<4>},
        {"tutorial5", tutorial<5>},
        {"tutorial6", tutorial<6>},
        {"tutorial7", tutorial<7>},
        {"tutorial8", tutorial<8>},
        {"tutorial9", tutorial<9>},
        {"tutorial10", tutorial<10>},
        {"tutorial11", tutorial<11>},
        {"tutorial12", tutorial<12>},
        {"tutorial13", tutorial<13>},
    };
    return table;
}

} // namespace sim
