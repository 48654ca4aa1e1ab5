#pragma once

#include "Game.h"

namespace game {

/// The overlay that some levels open with: a board on which a lesson is demonstrated. It takes every touch until the
/// player closes it, and then sets the help flag and removes itself. It is laid out to be shown at `shownScale`.
class FirstTutorial : public Layer {
public:
    static constexpr float shownScale = 0.9f;

    /// `number` is 1 to 13.
    explicit FirstTutorial(int number);

    /// The button that closes the lesson.
    const Node& okButton() const { return *okItem_; }

    bool touchBegan(const Touch& /*touch*/) override { return true; }

private:
    void OkayClicked();

    const Node* okItem_ = nullptr;
};

} // namespace game
