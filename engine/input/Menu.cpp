// A layer of buttons that claims the touch beginning on one and presses it when the finger lifts there, and lines its
// buttons up in a row or a column.

#include "engine/input/Menu.h"

#include <algorithm>

namespace engine {

Menu::Menu(int priority, Swallow swallow) {
    setPosition(size().centre());
    setFadesChildren(true);
    // Buttons are read and aimed at.
    setKeptSharp(true);
    enableTargetedTouches(priority, swallow);
}

MenuItem& Menu::addItem(const ButtonLook& look, Callback action) {
    return add<MenuItem>(look, std::move(action));
}

void Menu::alignInRow(float gap) {
    align({1, 0}, gap);
}

void Menu::alignInColumn(float gap) {
    align({0, -1}, gap);
}

void Menu::align(Vec2 direction, float gap) {
    const auto extent = [direction](const MenuItem& item) {
        return direction.x != 0 ? item.width() * item.scaleX() : item.height() * item.scaleY();
    };
    float total = -gap;
    for (const MenuItem* item : items()) {
        total += extent(*item) + gap;
    }
    float edge = -total / 2;
    for (MenuItem* item : items()) {
        item->setPosition(direction * (edge + extent(*item) / 2));
        edge += extent(*item) + gap;
    }
}

bool Menu::touchBegan(const Touch& touch) {
    if (tracking_) {
        return false;
    }
    select(itemAt(touch.location));
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    // An item that drifts away from under a resting finger is still the one that was meant.
    MenuItem* item = touch.location == touch.previous ? selected() : itemAt(touch.location);
    Menu::touchCancelled(touch);
    if (item && enabled_ && item->isShown()) {
        item->activate();
    }
}

void Menu::touchCancelled(const Touch& /*touch*/) {
    select(nullptr);
    tracking_ = false;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    for (const auto& child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) {
            found.push_back(item);
        }
    }
    return found;
}

MenuItem* Menu::itemAt(Vec2 scenePoint) const {
    if (!enabled_ || !isShown() || isClippedAt(scenePoint)) {
        return nullptr;
    }
    MenuItem* topmost = nullptr;
    for (MenuItem* item : items()) {
        const bool isHit = item->isVisible() && item->isEnabled() && item->covers(scenePoint);
        if (isHit && (!topmost || item->z() >= topmost->z())) {
            topmost = item;
        }
    }
    return topmost;
}

MenuItem* Menu::selected() const {
    const std::vector<MenuItem*> all = items();
    const auto found = std::find(all.begin(), all.end(), selected_);
    return found == all.end() ? nullptr : *found;
}

void Menu::select(MenuItem* item) {
    if (MenuItem* previous = selected()) {
        previous->setPressed(false);
    }
    selected_ = item;
    if (item) {
        item->setPressed(true);
    }
}

} // namespace engine
