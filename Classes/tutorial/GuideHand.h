#pragma once

#include "tutorial/Lesson.h"

namespace game {

/// The hand that shows the player where and when to tap. It points with the middle of its top edge.
class GuideHand : public Sprite {
public:
    GuideHand();

    /// One round of taps, from where the hand now is and back. `tapped` is called as the finger comes down.
    Action round(const Lesson& lesson, const std::function<void(HandTap::Target)>& tapped);

private:
    Animation press_;
};

} // namespace game
