#pragma once

#include "Game.h"

namespace game {

/// The story: a tall strip of eight panels that slide in one after another while it scrolls. Its OK button leads to
/// the title screen at any moment. The page must be seen whole, so while it shows, it is stretched to the screen.
class zibComic : public Layer {
public:
    zibComic();

protected:
    void onExit() override;

private:
    struct Step {
        Node& panel;
        Callback story; ///< What happens in the panel once it has arrived, if anything.
        float holdSeconds = 1;
        std::optional<float> scrollTo; ///< The strip's y for the steps that follow.
    };

    void layOut();
    void addOkButton();
    void play(std::size_t index);
    void playAfter(std::size_t index);
    void okayClicked();

    std::vector<Step> steps_;
};

} // namespace game
