// What screens, overlays and levels leave for each other within one run, such as the level selected or whether the hero
// was destroyed; nothing here outlives the run.

#include "app/Utils.h"

namespace game {
namespace {

// These initialisers are also what reset() restores, so a new field needs its own default here.
struct State {
    engine::Vec2 designSize;
    engine::Vec2 resourceSize;
    int resolutionType = 0;
    bool tallPhone = false;
    int selectedSpace = 0;
    int selectedLevel = 0;
    PowerUp clickedPowerUp = PowerUp::None;
    int storePage = 0;
    bool tutorialClosed = false;
    bool heroDestroyed = false;
};

// One plain object stands behind all the static accessors, without a lock, so setters and getters
// must stay on one thread.
State state;

} // namespace

void Utils::setDesingResSize(int width, int height) {
    state.designSize = {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 Utils::getDesignResSize() {
    return state.designSize;
}

void Utils::setResourceResSize(int width, int height) {
    state.resourceSize = {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 Utils::getResourceResSize() {
    return state.resourceSize;
}

void Utils::SetResolutionType(int type) {
    state.resolutionType = type;
}

int Utils::GetResolutionType() {
    return state.resolutionType;
}

void Utils::SetIsiPhone5(bool tall) {
    state.tallPhone = tall;
}

bool Utils::GetIsiPhone5() {
    return state.tallPhone;
}

// Takes the values of the enum in Utils, which skip 3, as a plain int that nothing checks. Before
// any selection it reads 0, which is starMap.
void Utils::SetSelectedSpace(int space) {
    state.selectedSpace = space;
}

int Utils::GetSelectedSpace() {
    return state.selectedSpace;
}

void Utils::SetSelectedLevel(int number) {
    state.selectedLevel = number;
}

int Utils::GetSelectedLevel() {
    return state.selectedLevel;
}

void Utils::setClickedItemType(PowerUp powerUp) {
    state.clickedPowerUp = powerUp;
}

PowerUp Utils::GetClickedItemType() {
    return state.clickedPowerUp;
}

void Utils::SetBuyStoreItemType(int type) {
    state.storePage = type;
}

int Utils::GetBuyStoreItemType() {
    return state.storePage;
}

void Utils::SetIsHelp(bool closed) {
    state.tutorialClosed = closed;
}

bool Utils::GetIsHelp() {
    return state.tutorialClosed;
}

// Reading the flag does not clear it: once true it stays so until a caller sets false or reset()
// runs.
void Utils::SetHasZibDestroyed(bool destroyed) {
    state.heroDestroyed = destroyed;
}

bool Utils::GetHasZibDestroyed() {
    return state.heroDestroyed;
}

// Clears the screen's values along with the selections: the sizes go, and the resolution type is 0
// again, so isSmallScreen() answers true until SetResolutionType() is called with another value.
void Utils::reset() {
    state = {};
}

} // namespace game
