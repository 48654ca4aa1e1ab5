#include "app/SaveNotice.h"

#include "app/Player.h"

#include <algorithm>

namespace game {
namespace {

constexpr Size plateSize{960, 230};
/// Where the lines go on the plate: right of its badge.
constexpr float textLeft = 169;
constexpr float textRight = 916;
constexpr float titleAboveMiddle = 30;
constexpr float reasonBelowMiddle = 34;
constexpr float titleSize = 52;
constexpr float reasonSize = 40;
constexpr Color titleColour{255, 214, 92};
constexpr Color reasonColour{212, 244, 255};
/// Below the screen's top edge, clear of its rounded corners.
constexpr float marginAbove = 24;
/// The plate spans the screen, so that nothing of what it stands over shows at its ends.
constexpr float widestShare = 1;

constexpr float fadeInSeconds = 0.3f;
/// Long enough to read both lines twice; no longer, since it stands over play.
constexpr float standSeconds = 4.5f;
constexpr float fadeOutSeconds = 0.6f;

/// Shrinks a line that would run past the plate's end, such as a long reason from the system.
Label& fitted(Label& line) {
    const float width = std::max(line.width(), 1.0f);
    line.setScale(std::min(1.0f, (textRight - textLeft) / width));
    return line;
}

Label& addLine(Node& notice, std::string_view text, float size, float y, Color colour) {
    Label& line = notice.add<Label>(text, TextStyle{displayFont, size});
    line.setPosition({(textLeft + textRight) / 2, y}).setColor(colour);
    return fitted(line);
}

} // namespace

SaveNotice::SaveNotice()
    : reason_(addLine(*this, "", reasonSize, plateSize.height / 2 - reasonBelowMiddle, reasonColour)) {
    setSize(plateSize).setAnchor({0.5f, 0.5f}).setFadesChildren(true).setVisible(false);
    add<Sprite>("save_notice.png").setPosition(plateSize.centre()).setZ(-1);
    addLine(*this, "Progress could not be saved", titleSize, plateSize.height / 2 + titleAboveMiddle, titleColour);
    scheduleUpdate();
}

void SaveNotice::update() {
    const Settings& store = settings();
    if (store.failuresReported() == failuresSeen_)
        return;
    failuresSeen_ = store.failuresReported();
    show(store.lastFailure());
}

void SaveNotice::show(const std::string& reason) {
    reason_.setText(reason);
    fitted(reason_);
    const Rect screen = view().visibleArea();
    const float scale = std::min(1.0f, widestShare * screen.size.width / plateSize.width);
    setScale(scale).setPosition({screen.centre().x, screen.top() - marginAbove - scale * plateSize.height / 2});
    stopActions();
    setOpacity(0).setVisible(true);
    run(act::sequence({act::fadeIn(fadeInSeconds), act::delay(standSeconds), act::fadeOut(fadeOutSeconds),
                       act::call([this] { setVisible(false); })}));
}

} // namespace game
