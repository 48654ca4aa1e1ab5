// The exit gate that aliens shoot at in the Solar System: it goes on the 199th hit, as its health bar shows, and a
// steady beam on it bursts only now and then rather than in every frame.

#include "hud/HoodLayer.h"

#include "hud/GateHealthbar.h"
#include "support/GameTest.h"

namespace game {
namespace {

using HoodLayerTest = GameTest;

TEST_F(HoodLayerTest, The199thLaserHitTakesTheGateAway) {
    HoodLayer& hud = open<HoodLayer>(108);
    hud.AddGateHealthbar();
    Node& gate = hud.add<Node>().setSize({960, 90}).setPosition({0, 2000});
    const Rect miss{{100, 1900}, {200, 24}};
    const Rect hit{{100, 1990}, {200, 24}};

    for (int i = 0; i < 198; ++i) {
        hud.UpdateGateHealth(gate, miss);
        hud.UpdateGateHealth(gate, hit);
    }
    EXPECT_EQ(gate.x(), 0);
    EXPECT_EQ(findAll<ProgressTimer>(find<GateHealthbar>()).at(0)->percentage(), 1);

    hud.UpdateGateHealth(gate, hit);
    EXPECT_EQ(gate.position(), (Vec2{4800, 2000}));
}

TEST_F(HoodLayerTest, ASteadyBeamBurstsOnlyNowAndThen) {
    HoodLayer& hud = open<HoodLayer>(108);
    hud.AddGateHealthbar();
    Node& gate = hud.add<Node>().setSize({960, 90});
    for (int i = 0; i < ticksIn(0.4f); ++i, tick())
        hud.UpdateGateHealth(gate, gate.boundingBox());
    EXPECT_EQ(findAll<ParticleSystem>(&gate).size(), 2U);
}

} // namespace
} // namespace game
