#pragma once

#include "Dice.h"
#include "Sandbox.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/fill/SoftwareDevice.h"

#include <map>

namespace game {
class Level;
}

namespace sim {

/// Plays a level or screen with two random fingers, a full purse and every power-up in stock, and watches for what must
/// never happen: a faulty asset, a position that is not finite, a second end panel, a negative balance.
/// It may wander off to other scenes, but soon returns.
class Monkey {
public:
    /// `scene` is as `Sandbox::open` takes it.
    Monkey(Sandbox& sandbox, std::string scene, std::uint64_t seed);

    /// Throws `std::runtime_error` at the first fault.
    void play(int ticks);
    /// How often it has done or met each thing that a round should cover, by name.
    const std::map<std::string, int>& tally() const { return tally_; }

private:
    void visit();
    void act();
    void useFinger(int finger, float eagerness);
    void carryHero();
    engine::Vec2 pickPoint();
    std::vector<engine::Vec2> thingsToTap() const;

    void countAim(engine::Vec2 point);
    void watchStock();
    void watchScene();
    void inspect() const;
    [[noreturn]] void fail(const std::string& fault) const;

    Sandbox& sandbox_;
    const std::string home_;
    Dice dice_;
    int tick_ = 0;
    std::array<std::optional<engine::Vec2>, 2> fingers_;
    std::map<std::string, int> tally_;
    std::map<std::string, int> stock_; ///< By counter key, as last seen.
    engine::SoftwareDevice display_{32, 48};
    engine::Renderer renderer_{display_, engine::assets()};

    const engine::Node* scene_ = nullptr; ///< Only compared; it may be gone.
    game::Level* level_ = nullptr;
    const engine::Node* endPanel_ = nullptr;
    std::optional<int> returnAt_;
};

/// Every level and screen, as `Sandbox::open` takes them.
std::vector<std::string> everyScene();

} // namespace sim
