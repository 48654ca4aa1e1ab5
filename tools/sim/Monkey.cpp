// Plays a scene with random fingers and a full purse and stock, and checks after every few ticks for what must never
// happen in the game, whatever the player does.

#include "Monkey.h"

#include "AppDelegate.h"
#include "SceneSearch.h"
#include "Screens.h"
#include "app/Keys.h"
#include "engine/input/MenuItem.h"
#include "engine/render/Canvas.h"
#include "hud/HudLayer.h"
#include "hud/LevelHud.h"
#include "levels/Catalogue.h"
#include "play/Level.h"
#include "tutorial/FirstTutorial.h"

#include <numeric>

namespace sim {

using namespace game;

namespace {

constexpr int startingCoins = 2500;
constexpr int startingStock = 5;
constexpr int ticksPerInspection = 20;
constexpr int ticksPerPicture = 1000;
constexpr int longestAbsence = 2 * ticksPerSecond;

/// With the scene's name mixed into the seed, no two scenes get the same touches.
std::uint64_t mixIn(std::uint64_t hash, char letter) {
    // Multiplying after each letter makes their order count: "12" gives 3249251 and "21" gives
    // 3315043. Overflow merely wraps, as the type is unsigned.
    return (hash + letter) * 257;
}

} // namespace

// The seed is mixed from home_, not from the parameter, which has been moved from by then. This
// relies on home_ being declared before dice_. Purse and stock are filled before the first visit,
// so that the scene opens with them.
Monkey::Monkey(Sandbox& sandbox, std::string scene, std::uint64_t seed)
    : sandbox_(sandbox), home_(std::move(scene)),
      dice_(seed + std::accumulate(home_.begin(), home_.end(), std::uint64_t{0}, mixIn)) {
    settings().setInt(keys::coins, startingCoins);
    for (const PowerUp powerUp : allPowerUps)
        settings().setInt(counterKey(powerUp), startingStock);
    visit();
}

// The tick count runs on from one call to the next. The scene is looked at both before and after
// the sandbox's tick, because a touch and a tick can each replace it, and level_ must not outlive
// its scene.
void Monkey::play(int ticks) {
    for (const int last = tick_ + ticks; tick_ < last; ++tick_) {
        act();
        watchScene();
        watchStock();
        sandbox_.tick();
        watchScene();
        if (tick_ % ticksPerInspection == 0)
            inspect();
        // Half a period off, so pictures come at ticks 500, 1500 and so on, and a call that stops
        // short of the first draws none.
        if (tick_ % ticksPerPicture == ticksPerPicture / 2) {
            renderer_.drawFrame(director());
            ++tally_["pictures"];
        }
        if (returnAt_ && tick_ >= *returnAt_)
            visit();
    }
    // Covers the ticks since the last regular inspection.
    inspect();
}

// The deadline is cleared last, because watchScene sets one for any scene that is not the home
// level, even for a screen that is itself the home.
void Monkey::visit() {
    director().resume();
    sandbox_.open(home_);
    watchScene();
    returnAt_.reset();
}

void Monkey::act() {
    if (dice_.chance(0.01f))
        input().setTilt(dice_.between(-1, 1));
    if (dice_.chance(0.005f))
        input().wheel(dice_.between(-300, 300));
    if (dice_.chance(0.0005f)) {
        // Our own record of the fingers is emptied along with the input's, or the next tick would
        // move or release a touch that was cancelled.
        input().cancelTouches();
        fingers_ = {};
        AppDelegate().enterBackground();
        AppDelegate().enterForeground();
    }
    if (level_ && dice_.chance(0.004f))
        carryHero();

    useFinger(0, 1);
    // The first finger may have opened another scene, and the second aims by level_.
    watchScene();
    // The second finger seldom goes down alone, with a chance of 0.0065 a tick, but with 0.13
    // while the first is held, so that two-finger play comes up often.
    useFinger(1, fingers_[0] ? 2 : 0.1f);
}

// A place is set exactly while its finger is down. A held finger lifts with a chance of one in ten
// and otherwise wanders by -50 to 50 across and -40 to 60 up, so it drifts upwards on average.
void Monkey::useFinger(int finger, float eagerness) {
    std::optional<Vec2>& place = fingers_[finger];
    if (place && dice_.chance(0.1f)) {
        input().release(*std::exchange(place, std::nullopt), finger);
    } else if (place) {
        *place += dice_.within({{-50, -40}, {100, 100}});
        input().move(*place, finger);
    } else if (dice_.chance(0.065f * eagerness)) {
        place = pickPoint();
        // Counted once the place is set, so that this finger is included, but before the press,
        // which may close the panel aimed at.
        countAim(*place);
        input().press(*place, finger);
        // Three in four presses end at once as taps; the others stay down and become drags.
        if (dice_.chance(0.75f))
            input().release(*std::exchange(place, std::nullopt), finger);
    }
}

/// Random touches seldom get far. This does what a run of lucky teleports would, so that far hazards and the exit
/// are met too.
void Monkey::carryHero() {
    // Needs a level. The gate is checked because its position is read below, and a hero that a
    // mechanic holds is left where it is.
    if (level_->ending.state() != RunState::Playing || !level_->exitGate() ||
        std::ranges::any_of(level_->mechanics(), &Mechanic::holdsHero))
        return;
    const Rect wholeLevel{{level_->left, level_->bottom}, {level_->w - level_->left, level_->exitY() - level_->bottom}};
    level_->hero.moveBodyTo(dice_.chance(0.3f) ? level_->exitGate()->position() : dice_.within(wholeLevel));
}

Vec2 Monkey::pickPoint() {
    const Rect screen = view().visibleArea();
    std::vector<Vec2> things = thingsToTap();
    std::erase_if(things, [&](Vec2 point) { return !screen.contains(point); });
    // Emptiness is tested first, since oneOf would divide by zero on an empty list.
    return things.empty() || dice_.chance(0.3f) ? dice_.within(screen) : dice_.oneOf(things);
}

// All points are in scene coordinates, whether on the screen or not; pickPoint drops those
// outside.
std::vector<Vec2> Monkey::thingsToTap() const {
    std::vector<Vec2> things;
    for (const MenuItem* item : findAll<MenuItem>(*director().scene()))
        if (item->isShown())
            things.push_back(middleOf(*item));
    if (!level_)
        return things;

    // While a tutorial is up, its button replaces the whole list, menu items included.
    for (const FirstTutorial* tutorial : findAll<FirstTutorial>(*level_))
        return {middleOf(tutorial->okButton())};
    things.push_back(middleOf(level_->hero));
    for (const Gravity::Well& well : level_->gravity.wells())
        things.push_back(middleOf(*well.asteroid));
    for (const Mechanic* mechanic : level_->mechanics())
        for (const Vec2 target : mechanic->tapTargets())
            things.push_back(level_->stage.toScene()(target));
    return things;
}

void Monkey::countAim(Vec2 point) {
    if (fingers_[0] && fingers_[1])
        ++tally_["two fingers"];
    // Exact comparison works because pickPoint took the same middle in the same tick, with nothing
    // moved in between.
    if (Panel* panel = level_ ? level_->hud.overlay().panel() : nullptr)
        for (const MenuItem* button : findAll<MenuItem>(*panel))
            if (middleOf(*button) == point)
                ++tally_["panel buttons"];
}

// A key not seen before starts at 0, so the first look counts nothing. Later a drop from 5 to 4
// counts once, and a rise only updates the record.
void Monkey::watchStock() {
    for (const PowerUp powerUp : allPowerUps) {
        const char* key = counterKey(powerUp);
        const int owned = settings().getInt(key);
        if (owned < std::exchange(stock_[key], owned))
            ++tally_[std::string("spent ") + key];
    }
}

// Refreshes what is remembered of the scene, so it must run after anything that may replace it and
// before level_ is used again.
void Monkey::watchScene() {
    if (std::exchange(scene_, director().scene()) != director().scene()) {
        level_ = dynamic_cast<Level*>(director().scene());
        endPanel_ = nullptr;
        const bool replayed = level_ && std::to_string(level_->number()) == home_;
        // Wandering on through further scenes does not extend a deadline that is already set.
        if (!replayed && !returnAt_)
            returnAt_ = tick_ + longestAbsence;
    }
    if (!level_)
        return;
    HudLayer& overlay = level_->hud.overlay();
    if (overlay.showing() != HudLayer::Showing::Cleared && overlay.showing() != HudLayer::Showing::GameOver)
        return;
    if (endPanel_ && endPanel_ != overlay.panel())
        fail("a second end panel");
    // The panel was unknown only at its first sighting, so each ending is counted once, however
    // long it stays up.
    if (!std::exchange(endPanel_, overlay.panel()))
        ++tally_[overlay.showing() == HudLayer::Showing::Cleared ? "cleared" : "lost"];
}

void Monkey::inspect() const {
    Canvas unseen(view());
    director().draw(unseen);
    if (!assets().faulty().empty())
        fail("the faulty asset " + *assets().faulty().begin());

    // One sum will do, since an infinite or NaN part never leaves a finite total.
    for (const Node* node : findAll<Node>(*director().scene()))
        if (!std::isfinite(node->x() + node->y() + node->rotation()))
            fail("a node whose position is not finite");
    for (const b2Body* body = level_ ? level_->world.GetBodyList() : nullptr; body; body = body->GetNext())
        if (!body->GetPosition().IsValid())
            fail("a body whose position is not finite");

    if (settings().getInt(keys::coins) < 0)
        fail("a negative balance");
    for (const PowerUp powerUp : allPowerUps)
        if (settings().getInt(counterKey(powerUp)) < 0)
            fail(std::string("a negative stock of ") + counterKey(powerUp));
}

void Monkey::fail(const std::string& fault) const {
    throw std::runtime_error(home_ + ", tick " + std::to_string(tick_) + ": " + fault);
}

std::vector<std::string> everyScene() {
    std::vector<std::string> scenes;
    for (const auto& [number, entry] : Catalogue::entries())
        scenes.push_back(std::to_string(number));
    for (const Screen& screen : screens())
        scenes.emplace_back(screen.name);
    return scenes;
}

} // namespace sim
