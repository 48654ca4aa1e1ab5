#include "selection/LevelSelectionScreen.h"

#include "app/CommonAudio.h"
#include "engine/input/ScrollView.h"
#include "screens/LoadingCurtain.h"
#include "selection/MyCell.h"
#include "selection/QuorvRow.h"
#include "selection/SelectionBackdrops.h"
#include "selection/SelectionButtons.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr float rowPitch = 320;

/// Room for the rows' own glow and shadow, between them and the edges of the open sky.
constexpr float rowMargin = 8;

/// What sets one space's screen apart.
struct Layout {
    int cells = 0;
    int rowsPerTick = 0;
    float viewWidth = view().windowSize().width;
    int rowsZ = 0;
    OpenSky (*addBackdrop)(Node& screen) = nullptr;
    SelectionButtonsDef buttons;
};

Layout layoutOf(Space space) {
    const Rect visible = view().visibleArea();
    if (space == Space::Void)
        return {.cells = 40, .rowsPerTick = 1, .addBackdrop = addVoidSelectionBackdrop};
    if (space == Space::Turbulent)
        return {.cells = 30,
                .rowsPerTick = 10,
                .addBackdrop = addTurbulentSelectionBackdrop,
                .buttons = {.backPicture = "back_arrow_red.png"}};
    return {
        .cells = 60,
        .rowsPerTick = 20,
        .viewWidth = visible.right(),
        .rowsZ = -10,
        .addBackdrop = addSolarSelectionBackdrop,
        .buttons = {.backPicture = "solar_back_button.png", .shop = {visible.size.width / 2, visible.bottom() + 100}}};
}

} // namespace

void openLevelSelection(Space space) {
    director().replaceScene(std::make_unique<LevelSelectionScreen>(space));
}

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
        placeRows();
        rows_->setVisible(true);
        std::exchange(curtain_, nullptr)->remove();
    }
}

void LevelSelectionScreen::addSurroundings() {
    const Layout layout = layoutOf(space_);
    const Rect visible = view().visibleArea();
    playMenuMusic();
    const OpenSky sky = layout.addBackdrop(*this);
    const float floor = std::max({visible.bottom(), sky.floor, add<SelectionButtons>(layout.buttons).top()});
    const float ceiling = std::min(visible.top(), sky.ceiling);

    // The rows show only in the open sky, so that nothing in front of them hides a number or takes a tap meant for
    // a cell, and a cell that slides under the scenery is cut off where it goes.
    const float height = std::max(ceiling - floor, rowPitch);
    rows_ = &add<ScrollView>(Size{layout.viewWidth, height}, height);
    rows_->setPosition({visible.left(), floor}).setZ(layout.rowsZ);
    rows_->setVisible(false); // so that no cell takes a tap through the curtain
}

void LevelSelectionScreen::addRows() {
    const Layout layout = layoutOf(space_);
    for (int i = 0; i < layout.rowsPerTick; ++i, ++rowCount_) {
        const int first = rowCount_ * QuorvRow::columns + 1;
        const int last = std::min(first + QuorvRow::columns - 1, layout.cells);
        rows_->content().add<QuorvRow>(space_, first, last);
    }
}

void LevelSelectionScreen::placeRows() {
    Node& list = rows_->content();
    const auto& firstCell = dynamic_cast<const MyCell&>(*list.children().front()->children().front());
    const float rowHeight = firstCell.drawnHeight() + 2 * rowMargin;
    const float room = ScrollView::edgeRoom(rows_->height(), rowHeight, rowPitch);
    float y = room + rowHeight / 2;
    for (const auto& row : list.children()) {
        row->setY(y);
        y += rowPitch;
    }
    list.setSize({list.width(), y - rowPitch + rowHeight / 2 + room});
}

} // namespace game
