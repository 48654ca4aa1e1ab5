#pragma once

#include "Game.h"
#include "engine/input/Menu.h"
#include "hud/PanelSkin.h"

namespace game {

class CountingLabel;

/// One of the overlay's three panels: a frame with a title, and a row of buttons along its lower edge.
/// It only shows things; what the buttons do is the overlay's business.
class Panel : public Sprite {
public:
    struct Actions {
        Callback menu;
        Callback onward; ///< The middle button: resume, next or skip.
        Callback replay;
    };
    struct Tally {
        int score = 0;
        int balance = 0;
    };
    struct SkipOffer {
        int price = 0;
        bool available = false;
    };

    static std::unique_ptr<Panel> paused(const PanelSkin& skin, const Actions& actions, Tally tally);
    /// Bounces in, rates `bestScore`, then counts the tally up. Its next button is disabled unless it `leadsOn`.
    static std::unique_ptr<Panel> cleared(const PanelSkin& skin, const Actions& actions, Tally tally, int bestScore,
                                          bool leadsOn);
    static std::unique_ptr<Panel> gameOver(const PanelSkin& skin, const Actions& actions, SkipOffer skip);

    Panel(const char* frame, const PanelSkin& skin, const ButtonLook& onwardLook, const Actions& actions);

    MenuItem& menuButton() { return *menuItem_; }
    MenuItem& onwardButton() { return *onwardItem_; }
    MenuItem& replayButton() { return *replayItem_; }

private:
    struct TallyLayout {
        float left = 0;       ///< How far the rows' pictures stand left of the middle.
        float lift = 0;       ///< How far they are raised.
        float balanceGap = 0; ///< From the lower row's centre to its number.
    };

    Node& addTitle(const char* picture, float lift = 0);
    void addTally(const TallyLayout& layout);
    void bounceIn();

    float titleY_;
    Menu& buttons_;
    MenuItem* menuItem_;
    MenuItem* onwardItem_;
    MenuItem* replayItem_;
    CountingLabel* scoreLabel_ = nullptr;
    CountingLabel* totalLabel_ = nullptr;
};

} // namespace game
