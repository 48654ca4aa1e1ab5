#pragma once

#include "Game.h"
#include "engine/input/Menu.h"

#include <array>

namespace game {

/// The bar that hangs from the title screen's top edge. Tapping or pulling its thumb lowers it and brings in a row
/// of icons; doing so again takes them away. While it moves, the thumb does nothing.
class ThumbBar : public Layer {
public:
    struct Icon {
        ButtonLook look;
        std::function<void(MenuItem&)> action;
    };
    static constexpr std::size_t iconCount = 5;
    using Icons = std::array<Icon, iconCount>; ///< Left to right.

    /// `logo` makes way while the bar is down, 800 points lower.
    ThumbBar(const Icons& icons, Node& logo);

    void touchesBegan(std::span<const Touch> touches) override;
    void touchesMoved(std::span<const Touch> touches) override;
    void touchesEnded(std::span<const Touch> touches) override;

private:
    enum class State { Closed, Moving, Open };

    void ThumbHandler();
    void open();
    void close();
    void moveBar(float y, float logoShift, const char* sound);
    void slideIconsIn();
    /// Nudges an icon up to its right neighbour, and passes the turn on to the left.
    void settle(std::size_t index);
    void rattle(const char* sound);

    const Rect visible_ = view().visibleArea();
    Node& logo_;
    Sprite& bar_;
    MenuItem* thumb_ = nullptr;
    std::array<MenuItem*, iconCount> icons_{};
    State state_ = State::Closed;
    bool pulling_ = false;
};

} // namespace game
