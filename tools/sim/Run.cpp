// One attempt at a level through the engine's input alone, refusing what a fair player could not do, so that a flight
// that wins here wins in the game.

#include "Run.h"

#include "SceneSearch.h"
#include "app/Navigation.h"
#include "engine/input/MenuItem.h"
#include "tutorial/FirstTutorial.h"

namespace sim {

using namespace game;

namespace {

constexpr int longestTutorial = 60 * ticksPerSecond;
/// The side of the squares in the top corners that hold the pause icon and the coin icon.
constexpr float iconCorner = 170;

// The cast to a reference throws if the scene that opened is not a level.
Level& open(int number) {
    if (!openLevel(number))
        throw std::runtime_error("there is no level " + std::to_string(number));
    return dynamic_cast<Level&>(*director().scene());
}

} // namespace

Run::Run(int number) : Run(open(number)) {}

// The tutorial goes first, so that its button is not listed among those to avoid. The list is made
// once and does not follow later changes.
Run::Run(Level& level) : level_(&level) {
    closeTutorial();

    const Rect screen = view().visibleArea();
    for (const float x : {screen.left(), screen.right() - iconCorner})
        buttons_.push_back({{x, screen.top() - iconCorner}, {iconCorner, iconCorner}});
    for (const MenuItem* item : findAll<MenuItem>(*level_))
        if (item->isShown())
            buttons_.push_back(item->toScene().bounds({{}, item->size()}));
}

// Taps once a tick until no tutorial is found. It ticks the director directly, so the wait is not
// counted in ticks_.
void Run::closeTutorial() {
    for (int waited = 0; waited < longestTutorial; ++waited) {
        const std::vector<FirstTutorial*> tutorials = findAll<FirstTutorial>(*level_);
        if (tutorials.empty())
            return;
        input().tap(middleOf(tutorials.front()->okButton()));
        director().tick();
    }
    throw std::runtime_error("the tutorial does not close");
}

bool Run::isOpen(Vec2 point) const {
    return view().visibleArea().contains(point) &&
           std::ranges::none_of(buttons_, [point](const Rect& button) { return button.contains(point); });
}

// Checks come before the input is touched, so a refused gesture has no effect. Only the last check
// must wait, as a pause or a change of scene shows only after the touch; by then the gesture is on
// record.
void Run::perform(Gesture::Kind kind, Vec2 at) {
    using enum Gesture::Kind;
    if (kind == Tap || kind == Press)
        beginTouch(at);
    else if (kind != Tilt && (!finger_ || !view().visibleArea().contains(at)))
        refuse(finger_ ? "the finger leaves the screen" : "no finger is down");

    switch (kind) {
    case Tap: input().tap(at); break;
    // The finger's place is stored in the same step that passes it on, so a later move or release
    // finds it down.
    case Press: input().press(*(finger_ = at)); break;
    case Move: input().move(*(finger_ = at)); break;
    case Release:
        finger_.reset();
        input().release(at);
        break;
    case Tilt: input().setTilt(at.x); break;
    }
    record_.push_back({ticks_, kind, at});
    if (director().scene() != level_ || director().isPaused())
        refuse("the touch pauses or leaves the level");
}

// Only a tap or press passes here, so moves and releases do not put off the next touch.
void Run::beginTouch(Vec2 at) {
    if (!handIsFree())
        refuse("the touch comes too soon after the one before");
    if (!isOpen(at))
        refuse("the touch is off the screen or on a button");
    lastTouchTick_ = ticks_;
}

// The scene is compared after each tick because level_ is of no use once another has taken over.
void Run::tick() {
    director().tick();
    ++ticks_;
    if (director().scene() != level_)
        refuse("the level has given way to another scene");
}

// The length of the record doubles as the index of the next gesture, since perform adds exactly
// one entry or throws. Gestures of the same tick are all performed before time moves on: with
// ticks 13, 13 and 90, two go at 13 and the third waits. One whose tick has already passed would
// never be performed. The level advances one tick even when nothing is due.
void Run::follow(const Flight& flight) {
    while (!isOver() && record_.size() < flight.size() && flight[record_.size()].tick == ticks_) {
        const Gesture& next = flight[record_.size()];
        perform(next.kind, next.at);
    }
    tick();
}

void Run::refuse(const std::string& reason) const {
    throw std::runtime_error("tick " + std::to_string(ticks_) + ": " + reason);
}

} // namespace sim
