// The panels' pictures for each space, red in Turbulent Space and blue elsewhere, so that the overlay asks for a panel
// by what it is and not by file.

#include "hud/PanelSkin.h"

namespace game {
namespace {

constexpr PanelSkin blue{
    .clearedFrame = "levelcleard_frame.png",
    .plainFrame = "hud_background.png",
    .clearedTitle = "level_cleard.png",
    .pausedTitle = "paused.png",
    .gameOverTitle = "gameover_text.png",
    .menuButton = "menubtn.png",
    .nextButton = "next_level.png",
    .resumeButton = "playbtn.png",
    .replayButton = "replaybtn.png",
    .dearSkipButton = "skip100.png",
};

constexpr PanelSkin red{
    .clearedFrame = "levelcleard_frame_red.png",
    .plainFrame = "hud_background_red.png",
    .clearedTitle = "levelclearedred.png",
    .pausedTitle = "levelpausedred.png",
    .gameOverTitle = "gameover_text_red.png",
    .menuButton = "menubtnred.png",
    .nextButton = "nextbtnred.png",
    .resumeButton = "playbtnred.png",
    .replayButton = "replaybtnred.png",
    .dearSkipButton = "skip100_red.png",
};

} // namespace

const PanelSkin& PanelSkin::of(Space space) {
    return space == Space::Turbulent ? red : blue;
}

const char* PanelSkin::skipButton(int price) const {
    switch (price) {
    case 0: return "skipfree.png";
    case 50: return "skip50.png";
    default: return dearSkipButton;
    }
}

} // namespace game
