// The board that opens a level with a lesson, in the space's colours, which holds every touch until the player closes
// it and then notes that the help was seen.

#include "tutorial/FirstTutorial.h"

#include "app/Utils.h"
#include "engine/input/Menu.h"
#include "objects/Gate.h"
#include "tutorial/Demonstration.h"

namespace game {
namespace {

/// Ahead of everything in a level.
constexpr int touchPriority = -9999999;

struct Look {
    const char* board;
    const char* okButton;
};

constexpr std::array<Look, 3> looks{{
    {"help_bg.png", "help_okicon.png"},
    {"help_bg_red.png", "help_okicon_red.png"},
    {"solar_help_bg.png", "help_okicon.png"},
}};

/// Among the demonstration's own nodes, since the hero flies between the two halves of the Solar gate.
void addExit(Demonstration& demo, Space space) {
    Node& gate = demo.add<Gate>(space, Gate::Kind::Exit, nullptr, demo.visible.top() + 42);
    // The overlay is shrunk, but the gate must still reach from edge to edge.
    gate.setScaleX(std::max(1.0f, demo.visible.size.width / FirstTutorial::shownScale / gate.width()))
        .setZ(depth::gate);
    if (space == Space::Solar)
        demo.add<GateSlice>(gate.position() + Vec2{0, 1}).setScaleX(gate.scaleX()).setZ(depth::props);
}

} // namespace

FirstTutorial::FirstTutorial(int number) {
    const Lesson shown = lesson(number);
    const Look& look = looks[static_cast<int>(shown.space)];
    const Rect visible = view().visibleArea();
    enableTargetedTouches(touchPriority, Swallow::Yes);

    add<Sprite>(look.board).setPosition({visible.right() / 2, visible.top() / 2 + 21}).setScale(1.5f);
    addExit(add<Demonstration>(shown), shown.space);

    auto& okMenu = add<Menu>(touchPriority - 1);
    okMenu.setPosition(visible.origin + Vec2{100, 100});
    okItem_ = &okMenu.addItem({.normal = look.okButton}, [this] { OkayClicked(); });
}

void FirstTutorial::OkayClicked() {
    Utils::SetIsHelp(true);
    remove();
}

} // namespace game
