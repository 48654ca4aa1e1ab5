#pragma once

#include "Game.h"

namespace game {

/// The lesson that some levels open with. It takes every touch until the player closes it, and then sets the help
/// flag and removes itself.
class FirstTutorial : public Layer {
public:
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
