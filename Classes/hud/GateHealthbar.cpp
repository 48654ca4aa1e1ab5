// Places the bar that shows how much of the exit gate the aliens have left standing.

#include "hud/GateHealthbar.h"

namespace game {

GateHealthbar::GateHealthbar()
    : Sprite("gravity_border.png"), bar_(add<ProgressTimer>("gravity_prog.png", ProgressTimer::Kind::Bar)) {
    const Rect screen = view().visibleArea();
    setPosition({screen.right() - 100, screen.bottom() + 420});
    bar_.setPosition(size().centre());
}

} // namespace game
