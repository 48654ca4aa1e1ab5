#pragma once

namespace game {

class Demonstration;
class FlightPlan;

/// The lessons' stories. Each adds the props that it is about and writes one round of the hero's flight among them,
/// at whose end everything is as it was at the start.
namespace scripts {

// The Void and Turbulent Space, in Scripts.cpp.
void twoAsteroids(Demonstration& demo, FlightPlan& plan);
void radiation(Demonstration& demo, FlightPlan& plan);
void holes(Demonstration& demo, FlightPlan& plan);
void largePlanet(Demonstration& demo, FlightPlan& plan);
void gravityBelt(Demonstration& demo, FlightPlan& plan);

// The Solar System, in SolarScripts.cpp.
void explodingPlanet(Demonstration& demo, FlightPlan& plan);
void bouncyAsteroid(Demonstration& demo, FlightPlan& plan);
void flasks(Demonstration& demo, FlightPlan& plan);
void snowballs(Demonstration& demo, FlightPlan& plan);
void heatBall(Demonstration& demo, FlightPlan& plan);
void bouncyWall(Demonstration& demo, FlightPlan& plan);
void drone(Demonstration& demo, FlightPlan& plan);
void fleet(Demonstration& demo, FlightPlan& plan);

} // namespace scripts
} // namespace game
