#pragma once

#include "engine/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Easing.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The description of a change over time. It is a value: running it on a node makes a fresh, independent run,
/// so one action can serve many nodes, or one node many times.
class Action {
public:
    class Script;

    explicit Action(std::shared_ptr<const Script> script);

    /// Seconds; infinite for `forever`.
    float duration() const;
    const Script& script() const { return *script_; }

private:
    std::shared_ptr<const Script> script_;
};

/// Durations come first and are seconds; 0 is allowed. An action reads its start value when its turn comes,
/// and ends exactly on its target. Angles are degrees, clockwise.
namespace act {

Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float angle); ///< The shorter way round.
Action rotateBy(float seconds, float angle);
Action skewTo(float seconds, float angleX, float angleY);
Action fadeIn(float seconds);  ///< From 0 to 255, whatever the opacity was.
Action fadeOut(float seconds); ///< From 255 to 0, whatever the opacity was.
Action fadeTo(float seconds, float opacity);
Action tintTo(float seconds, Color color);
Action animate(Animation animation); ///< For sprites. The last frame stays.
Action delay(float seconds);
Action call(std::function<void()> callback);

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
Action eased(Action action, Easing easing);

/// Turns for ever, by `angle` every `seconds`.
Action spin(float seconds, float angle = 360);
/// Runs the actions in turn, for ever.
Action loop(std::vector<Action> actions);

} // namespace act
} // namespace engine
