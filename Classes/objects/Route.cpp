// The paths that moving hazards follow for ever, shuttles, sweeps and slanted runs, named so that a level says how a
// thing moves rather than lists its legs.

#include "objects/Route.h"

namespace game {

Action follow(const Route& route) {
    std::vector<Action> steps;
    for (const Leg& leg : route) {
        const Action move = act::moveTo(leg.seconds, leg.to);
        steps.push_back(leg.easeIn == 1 ? move : act::eased(move, ease::in(leg.easeIn)));
        if (leg.wait > 0)
            steps.push_back(act::delay(leg.wait));
    }
    return act::loop(std::move(steps));
}

Route shuttle(Vec2 home, Vec2 far, float seconds, float easeIn) {
    return {{far, seconds, easeIn}, {home, seconds, easeIn}};
}

Route shuttleAfterRest(Vec2 home, Vec2 offset, float seconds) {
    return shuttle(home + offset, home, seconds);
}

Route sweep(float y, float firstX, float secondX, float seconds) {
    return shuttle({secondX, y}, {firstX, y}, seconds);
}

Vec2 alongTrack(Vec2 through, float angle, float x) {
    return {x, through.y + std::tan(radians(angle)) * (x - through.x)};
}

Route shuttleAlong(Vec2 home, float angle, float x, float seconds) {
    return shuttle(home, alongTrack(home, angle, x), seconds);
}

} // namespace game
