#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

class Demonstration;
class FlightPlan;

/// A few lines of advice, under a blinking icon if it has one.
struct HintDef {
    const char* text = "";
    Vec2 at;
    const char* icon = nullptr;
    float fontSize = 40;
    float scale = 1;
    float iconRise = 1 / 1.3f; ///< From the text's middle, in unscaled heights of the text.
};

/// One errand of the hand, in seconds: it reaches a target, taps, lingers, withdraws and rests.
struct HandTap {
    enum Target { Planet1, Planet2 };

    Target target = Planet1;
    float reach = 0.5f;
    float linger = 0;
    float withdraw = 1;
    float rest = 0;
};

/// How the hero's path is marked with dots: red ones for a try that fails, white ones for one that succeeds.
enum class Trail {
    Plotted,  ///< White, along the way round both planets. The flight waits for the first tap to be seen.
    Red,      ///< Behind the hero, until the script ends the first try.
    White,    ///< Behind the hero from the start.
    Unmarked, ///< None until the script ends the first try.
};

/// What the hand taps and the hero swings round.
struct PlanetDef {
    enum class Kind { Asteroid, Crystal, Drone };

    Vec2 at;
    Kind kind = Kind::Asteroid;
};

/// All that sets one tutorial apart from the others. Points are the overlay's own.
struct Lesson {
    static constexpr int count = 13;

    Space space = Space::Solar;
    Vec2 heroStart;
    Vec2 handStart;
    std::vector<PlanetDef> planets;
    std::vector<HintDef> hints;
    std::vector<HandTap> taps; ///< Together as long as the flight, so that the two loops stay in step.
    Trail trail = Trail::Red;
    /// Adds the lesson's props and writes one round of its flight.
    void (*script)(Demonstration&, FlightPlan&) = nullptr;
};

/// The lesson of that number, 1 to `Lesson::count`, laid out for this screen. Throws `std::out_of_range` for others.
Lesson lesson(int number);

} // namespace game
