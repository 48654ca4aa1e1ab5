// Lays out each tutorial for this screen: where the hero, the hand and the planets stand, what the hand taps, and the
// advice that goes with it.

#include "tutorial/Lesson.h"

#include "app/Utils.h"
#include "tutorial/FirstTutorial.h"
#include "tutorial/FlightPlan.h"
#include "tutorial/Scripts.h"

namespace game {
namespace {

using enum HandTap::Target;

constexpr const char* warning = "exclamation.png";
constexpr const char* redWarning = "exclamation_red.png";
constexpr const char* redTick = "tick_red.png";

/// Gravity on and off at the right-hand planet, and then at the left-hand one.
std::vector<HandTap> rightThenLeft(float withdraw, float restBetween, float restAtEnd) {
    // The first tap on a planet switches its gravity on and the second switches it off, so a round
    // ends with nothing pulling and the next can begin alike. The hand and the flight repeat as
    // two separate loops: these times must add up to the same length as the script's round, or the
    // two drift further apart with each repeat.
    return {{.target = Planet2, .withdraw = withdraw, .rest = 1.5f},
            {.target = Planet2, .withdraw = withdraw, .rest = restBetween},
            {.rest = 1.5f},
            {.rest = restAtEnd}};
}

std::vector<Lesson> voidLessons(float w, float h, const Rect& visible) {
    // A plotted trail needs both planets, and a hero that starts to the right of where the dots
    // join the first orbit. In a window 640 wide that point is at x = 220 + 200 cos 15°, about
    // 413, and the hero starts at 540. Of the three taps, the second moves the pull from the first
    // planet to the second, and the third ends it.
    const Lesson basics{.space = Space::Void,
                        .heroStart = {w - 100, 100},
                        .handStart = {w / 2, -300},
                        .planets = {{{w / 2 - 100, h / 2 - 300}}, {{w / 2 + 100, h / 2 + 300}}},
                        .taps = {{.reach = 1.5f, .linger = 1, .rest = 4},
                                 {.target = Planet2, .reach = 1, .rest = 6},
                                 {.target = Planet2, .reach = 1, .linger = 0.5f, .withdraw = 0}},
                        .trail = Trail::Plotted,
                        .script = scripts::twoAsteroids};

    // A copy, so a change to the planets, taps or trail of the basics changes this lesson too.
    Lesson radiation = basics;
    radiation.script = scripts::radiation;
    radiation.hints = {
        {"Avoid The \n Radiation\n and Reach \nThe Top",
         {visible.left() + 150, h / 2 + 300},
         warning,
         70,
         0.8f,
         1 / 1.5f},
        {.text = "Try Not \n to get \nElectrocuted", .at = {visible.right() - 160, h / 2 - 300}, .fontSize = 50}};

    // With a single planet the trail cannot be Trail::Plotted, which asks for a second one.
    const Lesson holes{.space = Space::Void,
                       .heroStart = {w - 100, 100},
                       .handStart = {w / 2, 0},
                       .planets = {{{visible.right() - 100, h / 2 - 300}}},
                       .taps = {{.rest = 4}, {.rest = 3}},
                       .trail = Trail::Unmarked,
                       .script = scripts::holes};
    return {basics, radiation, holes};
}

std::vector<Lesson> turbulentLessons(float w, float h, const Rect& visible) {
    const float left = visible.left();
    const float right = visible.right();
    // Taps name planets by their place in this list, so reordering the planets would send the hand
    // to the wrong one.
    const Lesson largePlanet{
        .space = Space::Turbulent,
        .heroStart = {w - 100, 100},
        .handStart = {w / 4, 0},
        .planets = {{{w / 2, 300}}, {{w / 2 + 100, h / 2 + 300}}},
        .hints =
            {{"Be Careful Not  \n To Hit the Large \nPlanet", {left + 150, h / 2 - 200}, redWarning},
             {"Large Planet  \n Pulls THe zib \n If Zib Comes \n In its Radius", {left + 150, h / 2 + 300}, redWarning},
             {"Zib Must Be  \n Shot At an  \n Angle,So It  \n can reach the \n Other Planet", {right - 350, h / 2}}},
        .taps = {{.rest = 4}, {.target = Planet2, .rest = 1}, {.target = Planet2, .reach = 1, .rest = 2}},
        .script = scripts::largePlanet};

    // On larger screens the left column stands 20 closer to the edge, and the hint on the right 60
    // further in and 100 lower.
    const bool medium = !Utils::isSmallScreen();
    const float column = left + (medium ? 130.0f : 150.0f);
    // The ordinary planet, second in the list, is tapped on and off first, and then the crystal
    // one.
    const Lesson gravityBelt{
        .space = Space::Turbulent,
        .heroStart = {w / 2, 100},
        .handStart = {w / 4, -300},
        .planets = {{{w / 2 - 300, 400}, PlanetDef::Kind::Crystal}, {{w / 2 + 300, 400}}},
        .hints = {{"Use Crystal  \n Asteroids For \n Greater Intertia", {column, visible.top() / 2}, redTick},
                  {"Gravity Belts \n Slows Down \n Zib ", {column, h / 2 + 300}, redWarning},
                  {"Ordinary Planets \n Will Not Provide  \n Enough Inertia ",
                   medium ? Vec2{right - 280, h / 2 + 200} : Vec2{right - 220, h / 2 + 300}}},
        .taps = {{.target = Planet2, .rest = 2}, {.target = Planet2, .rest = 3.5f}, {.rest = 3.5f}, {.rest = 0.2f}},
        .script = scripts::gravityBelt};
    return {largePlanet, gravityBelt};
}

/// How far the planets of a Solar lesson stand either side of the middle: 250, or less where the screen is too
/// narrow for the hero to swing round their outer sides in sight.
float planetSpread(const Rect& visible) {
    constexpr float usual = 250;
    constexpr float heroHalfWidth = 82; // of the ship that is painted, inside the margin of its picture
    // The overlay is drawn at 0.9 of its size, so more of its own points fit across the screen
    // than the visible width says.
    const float halfShown = visible.size.width / 2 / FirstTutorial::shownScale;
    // The spread, the orbit's radius and half the ship must together fit in half the shown width.
    // A visible width of 768 gives 426.7 - 200 - 82, about 145; the usual 250 needs a width of
    // about 958, and the result stays above zero only while the width exceeds about 508.
    return std::min(usual, halfShown - Orbit::radius - heroHalfWidth);
}

std::vector<Lesson> solarLessons(float w, const Rect& visible) {
    // Both helpers measure inwards from an edge and share one height, so hints on either side
    // stand level.
    const auto fromLeft = [&](float x) { return Vec2{visible.left() + x, visible.top() / 2 + 100}; };
    const auto fromRight = [&](float x) { return Vec2{visible.right() - x, visible.top() / 2 + 100}; };
    const float spread = planetSpread(visible);
    const Vec2 rightHand{w / 2 + spread, 400};
    // Left and then right, the order that rightThenLeft() counts on for its targets. Lessons that
    // use rightHand alone have it first in their list, so their taps must not name Planet2.
    const std::vector<PlanetDef> pair{{{w / 2 - spread, 400}}, {rightHand}};
    const std::vector<HandTap> twoTries = rightThenLeft(1, 2, 1.7f);
    // Against twoTries, gravity is let go half a second later, yet the left-hand try starts at the
    // same moment: 1 + 1.5 + 1 + 2 and 1.5 + 1.5 + 1.5 + 1 both come to 5.5 seconds. The longer
    // rest at the end makes the whole round half a second longer.
    const std::vector<HandTap> rebound = rightThenLeft(1.5f, 1, 2.2f);
    const HintDef freezing{"If Zib Catches \n Two Snowballs \n ,Zib Freezes", fromRight(190), warning};

    // The order here fixes the lesson numbers, 6 to 13, so a new lesson put in the middle would
    // renumber those after it.
    std::vector<Lesson> lessons{
        {.planets = pair,
         .hints = {{"Exploding Asteroid\n destroys\n Zib Ship", fromRight(200), redWarning}},
         .taps = twoTries,
         .script = scripts::explodingPlanet},
        {.planets = pair,
         .hints = {{"Bouncy Asteroid\n bounces \n Zib Ship", fromRight(200), redTick}},
         .taps = rebound,
         .trail = Trail::White,
         .script = scripts::bouncyAsteroid},
        {.planets = pair,
         .hints = {{"Only Zib\n Will Bounce  \n Back If It \n is Shrunk", fromRight(190), redTick}},
         .taps = rebound,
         .trail = Trail::White,
         .script = scripts::flasks},
        {.planets = pair, .hints = {freezing}, .taps = twoTries, .script = scripts::snowballs},
        {.planets = pair,
         .hints = {freezing, {"Snow balls  \n And Heat balls \n Have complementary \n results", fromLeft(230)}},
         .taps = twoTries,
         .script = scripts::heatBall},
        {.planets = pair,
         .hints = {{"If there is obstacle \n In the way  \n use Bouncy wall", fromLeft(250), warning}},
         .taps = twoTries,
         .script = scripts::bouncyWall},
        {.planets = {{rightHand, PlanetDef::Kind::Drone}},
         .hints = {{"Do Not Use \n Drones For an  \n Extended period of \n time", fromLeft(250), warning},
                   {"Drones run away  \n After a specific \n Interval", fromRight(230)}},
         .taps = {{.rest = 7.2f}, {.rest = 1.5f}, {.rest = 0.7f}},
         .script = scripts::drone},
        {.planets = {{rightHand}},
         .hints = {{"Avoid! \n being hit  \n by Drone laser", fromLeft(400), warning}},
         .taps = {{.rest = 6}, {.rest = 0.7f}},
         .trail = Trail::White,
         .script = scripts::fleet}};
    // These two places are common to the Solar lessons, and would overwrite any that an entry
    // above set for itself.
    for (Lesson& each : lessons) {
        each.heroStart = {w / 2, 100};
        each.handStart = {w / 4, -300};
    }
    return lessons;
}

} // namespace

// Numbers run on through the spaces: 1 to 3 are Void, 4 and 5 Turbulent, 6 to 13 Solar. The whole
// set is laid out anew on each call, from the view's size at that time.
Lesson lesson(int number) {
    const auto [w, h] = view().windowSize();
    const Rect visible = view().visibleArea();
    std::vector<Lesson> all;
    for (const auto& ofSpace : {voidLessons(w, h, visible), turbulentLessons(w, h, visible), solarLessons(w, visible)})
        all.insert(all.end(), ofSpace.begin(), ofSpace.end());
    // Any number outside 1 to 13 makes at() throw, 0 included, since the index then wraps round to
    // a huge one.
    return all.at(number - 1);
}

} // namespace game
