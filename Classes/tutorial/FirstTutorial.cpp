#include "tutorial/FirstTutorial.h"

#include "app/Utils.h"
#include "engine/input/Menu.h"

namespace game {
namespace {

constexpr int touchPriority = -9999999;

} // namespace

FirstTutorial::FirstTutorial(int /*number*/) {
    enableTargetedTouches(touchPriority, Swallow::Yes);
    auto& menu = add<Menu>(touchPriority - 1);
    menu.setPosition(view().visibleArea().origin + Vec2{100, 100});
    okItem_ = &menu.addItem({.normal = "help_okicon.png"}, [this] { OkayClicked(); });
}

void FirstTutorial::OkayClicked() {
    Utils::SetIsHelp(true);
    remove();
}

} // namespace game
