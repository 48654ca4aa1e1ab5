// Finds where a touch could land just now for each thing a player might do, an asteroid's handle or a mechanic's
// target, clear of the screen's edges and its buttons, in whole points that a flight's file keeps unchanged.

#include "solver/Controls.h"

#include <array>

namespace sim {

using namespace game;

namespace {

/// No finger can be relied on to hit the screen's last few points.
constexpr float edgeMargin = 10;

} // namespace

std::optional<Vec2> Controls::onScreen(Vec2 point) const {
    const Vec2 exact = level_.stage.toScene()(point);
    // Whole points read well in a flight's file, and come back from it unchanged.
    const Vec2 rounded{std::round(exact.x), std::round(exact.y)};
    const Rect screen = view().visibleArea();
    const bool nearEdge = std::min({rounded.x - screen.left(), screen.right() - rounded.x, rounded.y - screen.bottom(),
                                    screen.top() - rounded.y}) < edgeMargin;
    return !nearEdge && run_.isOpen(rounded) ? std::optional(rounded) : std::nullopt;
}

std::optional<Vec2> Controls::handleOf(const Well& well) const {
    // The middle if possible; otherwise a part that shows past the screen's edge, a button or a neighbour.
    static constexpr std::array<Vec2, 9> spots{
        {{0, 0}, {0, -0.2f}, {0, 0.2f}, {-0.2f, 0}, {0.2f, 0}, {0, -0.38f}, {0, 0.38f}, {-0.38f, 0}, {0.38f, 0}}};
    for (const Vec2 spot : spots) {
        const std::optional<Vec2> handle = onScreen(well.asteroid->position() + spot * well.asteroid->width());
        if (!handle)
            continue;
        const Vec2 point = level_.stage.fromScene(*handle);
        const auto& wells = level_.gravity.wells();
        const auto hit =
            std::ranges::find_if(wells, [&](const Well& any) { return any.asteroid->boundingBox().contains(point); });
        if (hit != wells.end() && &*hit == &well)
            return handle;
    }
    return std::nullopt;
}

bool Controls::reaches(const Well& well, float slack) const {
    const b2Body& body = *well.asteroid->body;
    const float radius = radiusOf(body) * pointsPerMetre;
    const float reach = radius * well.def.reach * level_.gravity.reachMultiplier;
    return distance(toPoints(body.GetPosition()), level_.hero.position()) <= reach + slack;
}

std::vector<Vec2> Controls::switches() const {
    std::vector<Vec2> found;
    for (const Mechanic* mechanic : level_.mechanics())
        for (const Vec2 target : mechanic->tapTargets())
            if (const auto point = onScreen(target))
                found.push_back(*point);
    return found;
}

std::vector<Vec2> Controls::steppingStones() const {
    std::vector<Vec2> found;
    for (const Well& well : level_.gravity.wells())
        found.push_back(well.asteroid->position());
    for (const Mechanic* mechanic : level_.mechanics())
        std::ranges::copy(mechanic->tapTargets(), std::back_inserter(found));
    return found;
}

bool Controls::offerChoice() const {
    const auto pulls = [this](const Well& well) { return reaches(well); };
    return (level_.energy.remaining() > 0 && std::ranges::any_of(level_.gravity.wells(), pulls)) ||
           level_.powerUps.isTeleportArmed() || level_.powerUps.isDragArmed() || steersByTilt() || !switches().empty();
}

} // namespace sim
