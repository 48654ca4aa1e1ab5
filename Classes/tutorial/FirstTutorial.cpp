#include "tutorial/FirstTutorial.h"

#include "app/Utils.h"

namespace game {

FirstTutorial::FirstTutorial(int /*number*/) {
    enableTargetedTouches(-9999999, Swallow::Yes);
}

bool FirstTutorial::touchBegan(const Touch& /*touch*/) {
    Utils::SetIsHelp(true);
    remove();
    return true;
}

} // namespace game
