// The plate that tells the player, over any screen, that progress could not be saved, where and why, since a game
// started from a menu has no terminal to read the store's own line in.

#include "app/SaveNotice.h"

#include "app/Player.h"
#include "engine/Log.h"

#include <algorithm>

namespace game {
namespace {

constexpr Size plateSize{960, 330};
/// Where the lines go on the plate: right of its badge, the title above the lines of where and why.
constexpr float textLeft = 169;
constexpr float textRight = 916;
constexpr float titleMiddle = 242;
constexpr float bodyMiddle = 122;
/// Three lines of the body's size.
constexpr float bodyHeight = 140;
constexpr float titleSize = 52;
constexpr float bodySize = 36;
constexpr Color titleColour{255, 214, 92};
constexpr Color bodyColour{212, 244, 255};
/// Below the screen's top edge, clear of its rounded corners.
constexpr float marginAbove = 24;
/// The plate spans the screen, so that nothing of what it stands over shows at its ends.
constexpr float widestShare = 1;

constexpr float fadeInSeconds = 0.3f;
/// Long enough to read both lines twice; no longer, since it stands over play.
constexpr float standSeconds = 4.5f;
constexpr float fadeOutSeconds = 0.6f;

/// Shrinks text that would run past the plate's end or edges, such as a long folder's name, which has no space to
/// break at.
Label& fitted(Label& text, float height) {
    const Size size{std::max(text.width(), 1.0f), std::max(text.height(), 1.0f)};
    text.setScale(std::min({1.0f, (textRight - textLeft) / size.width, height / size.height}));
    return text;
}

Label& addText(Node& notice, std::string_view text, TextStyle style, float y, Color colour, float height) {
    Label& label = notice.add<Label>(text, std::move(style));
    label.setPosition({(textLeft + textRight) / 2, y}).setColor(colour);
    return fitted(label, height);
}

} // namespace

SaveNotice::SaveNotice()
    : reason_(addText(*this, "", TextStyle{displayFont, bodySize, textRight - textLeft}, bodyMiddle, bodyColour,
                      bodyHeight)) {
    setSize(plateSize).setAnchor({0.5f, 0.5f}).setFadesChildren(true).setVisible(false);
    Sprite& plate = add<Sprite>("save_notice.png");
    // Drawn smaller than its pixels where the content scale is not the pictures' own, as on a tall phone, while the
    // lines are laid out in points.
    plate.setPosition(plateSize.centre()).setScale(plateSize.width / std::max(plate.width(), 1.0f)).setZ(-1);
    addText(*this, "Progress could not be saved", TextStyle{displayFont, titleSize}, titleMiddle, titleColour,
            titleSize * 2);
    scheduleUpdate();
}

void SaveNotice::update() {
    const Settings& store = settings();
    if (store.failuresReported() == failuresSeen_)
        return;
    failuresSeen_ = store.failuresReported();
    // The player may know neither where the game keeps its progress nor what to do about the system's few words.
    show(engine::quotedName(store.directory().string()) + ": " + store.lastFailure() + ". " + store.lastRemedy() + ".");
}

void SaveNotice::show(const std::string& reason) {
    reason_.setText(reason);
    fitted(reason_, bodyHeight);
    const Rect screen = view().visibleArea();
    const float scale = std::min(1.0f, widestShare * screen.size.width / plateSize.width);
    setScale(scale).setPosition({screen.centre().x, screen.top() - marginAbove - scale * plateSize.height / 2});
    stopActions();
    setOpacity(0).setVisible(true);
    run(act::sequence({act::fadeIn(fadeInSeconds), act::delay(standSeconds), act::fadeOut(fadeOutSeconds),
                       act::call([this] { setVisible(false); })}));
}

} // namespace game
