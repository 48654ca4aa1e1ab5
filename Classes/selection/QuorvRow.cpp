// Lays a row of level cells across the screen, centred and shrunk where a narrow screen would push the last column off
// its edge.

#include "selection/QuorvRow.h"

#include "app/Utils.h"
#include "selection/MyCell.h"

#include <algorithm>

namespace game {
namespace {

struct Grid {
    float firstX;
    float pitch;
    float cellScale;
};

Grid gridFor(float cellWidth) {
    const Rect visible = view().visibleArea();
    const bool tall = Utils::GetIsiPhone5();
    const Grid grid{visible.left() + cellWidth * (tall ? 0.5f : 1), cellWidth * 1.125f, tall ? 0.7f : 0.55f};
    const float span = grid.pitch * (QuorvRow::columns - 1);
    if (grid.firstX + span + cellWidth / 2 <= visible.size.width)
        return grid;

    // On other narrow screens the last column would fall off the edge: centre the grid, and shrink it if need be.
    const float fit = std::min(1.0f, visible.size.width / (span + cellWidth));
    return {(visible.size.width - span * fit) / 2, grid.pitch * fit, grid.cellScale * fit};
}

} // namespace

QuorvRow::QuorvRow(Space space, int first, int last, float y) {
    for (int number = first; number <= last; ++number) {
        auto& cell = add<MyCell>(LevelId{space, number});
        const Grid grid = gridFor(cell.width());
        cell.setPosition({grid.firstX + grid.pitch * static_cast<float>(number - first), y}).setScale(grid.cellScale);
    }
}

} // namespace game
