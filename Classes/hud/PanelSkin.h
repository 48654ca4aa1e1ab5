#pragma once

#include "app/LevelId.h"

namespace game {

/// The picture files of the overlay's panels: red in Turbulent Space, blue elsewhere.
struct PanelSkin {
    const char* clearedFrame;
    const char* plainFrame;
    const char* clearedTitle;
    const char* pausedTitle;
    const char* gameOverTitle;
    const char* menuButton;
    const char* nextButton;
    const char* resumeButton;
    const char* replayButton;
    const char* dearSkipButton;

    static const PanelSkin& of(Space space);

    /// The skip button that shows this price.
    const char* skipButton(int price) const;
};

} // namespace game
