// Builds a space's level selection behind the loading picture, a few rows a tick, so that the screen opens at once and
// never stalls on its many buttons.

#include "selection/LevelSelectionScreen.h"

#include "app/CommonAudio.h"
#include "engine/input/SlidingLayer.h"
#include "screens/LoadingCurtain.h"
#include "selection/QuorvRow.h"
#include "selection/SelectionBackdrops.h"
#include "selection/SelectionButtons.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr float rowPitch = 320;

/// What sets one space's screen apart.
struct Layout {
    int cells = 0;
    int rowsPerTick = 0;
    /// The size that the screen lays its rows out by: the window's, or the visible area's up to its top right.
    Size screen = view().windowSize();
    float screensTall = 1;   ///< The rows' layer, in screens.
    float lowestRow = 0.28f; ///< The cells' height in their rows above the visible bottom, as a share of the screen's.
    int rowsZ = 0;
    void (*addBackdrop)(Node& screen) = nullptr;
    SelectionButtonsDef buttons;
};

Layout layoutOf(Space space) {
    const Rect visible = view().visibleArea();
    if (space == Space::Void)
        return {.cells = 40, .rowsPerTick = 1, .screensTall = 3.5f, .addBackdrop = addVoidSelectionBackdrop};
    if (space == Space::Turbulent)
        return {.cells = 30,
                .rowsPerTick = 10,
                .screensTall = 2.7f,
                .addBackdrop = addTurbulentSelectionBackdrop,
                .buttons = {.backPicture = "back_arrow_red.png"}};
    return {
        .cells = 60,
        .rowsPerTick = 20,
        .screen = {visible.right(), visible.top()},
        .screensTall = 5,
        .lowestRow = 0.29f,
        .rowsZ = -10,
        .addBackdrop = addSolarSelectionBackdrop,
        .buttons = {.backPicture = "solar_back_button.png", .shop = {visible.size.width / 2, visible.bottom() + 100}}};
}

} // namespace

LevelSelectionScreen::LevelSelectionScreen(Space space) : space_(space), curtain_(&add<LoadingCurtain>()) {
    setSpaceTheme(space);
    if (space != Space::Void)
        settings().setBool(LevelId{space, 1}.reachedKey(), true);
    scheduleUpdate();
}

void LevelSelectionScreen::update() {
    if (!curtain_)
        return;
    if (!rows_) {
        addSurroundings();
    } else if (rowCount_ * QuorvRow::columns < layoutOf(space_).cells) {
        addRows();
    } else {
        rows_->setVisible(true);
        std::exchange(curtain_, nullptr)->remove();
    }
}

void LevelSelectionScreen::addSurroundings() {
    const Layout layout = layoutOf(space_);
    playMenuMusic();
    layout.addBackdrop(*this);
    add<SelectionButtons>(layout.buttons);

    // The rows slide between the scenery: over the sky, and under the rocks, the sun and the buttons.
    const Size content{layout.screen.width, layout.screensTall * layout.screen.height};
    auto& slider = add<SlidingLayer>(content, Rect{{}, layout.screen});
    slider.setPosition(view().visibleArea().origin).setZ(layout.rowsZ);
    // The layer takes a drag or a turn of the wheel from the start, as the curtain goes only once every row stands;
    // the rows wait hidden, so that no cell takes a tap through the curtain.
    rows_ = &slider.add<Node>();
    rows_->setVisible(false);
}

void LevelSelectionScreen::addRows() {
    const Layout layout = layoutOf(space_);
    // The layer stands on the visible bottom already, and the cells stand as high again within their rows.
    const float cellHeight = std::trunc(view().visibleArea().bottom() + layout.lowestRow * layout.screen.height);
    for (int i = 0; i < layout.rowsPerTick; ++i, ++rowCount_) {
        const int first = rowCount_ * QuorvRow::columns + 1;
        const int last = std::min(first + QuorvRow::columns - 1, layout.cells);
        rows_->add<QuorvRow>(space_, first, last, cellHeight).setY(rowPitch * static_cast<float>(rowCount_));
    }
}

} // namespace game
