#pragma once

#include "Dice.h"
#include "Sandbox.h"

namespace game {
class Level;
}

namespace sim {

/// Plays a level or screen with random touches, a full purse and every power-up in stock, and watches for what must
/// never happen: a faulty asset, a position that is not finite, a second end panel, a negative balance.
/// It may wander off to other scenes, but soon returns.
class Monkey {
public:
    /// `scene` is as `Sandbox::open` takes it.
    Monkey(Sandbox& sandbox, std::string scene, std::uint64_t seed);

    /// Throws `std::runtime_error` at the first fault.
    void play(int ticks);

private:
    void visit();
    void act();
    engine::Vec2 pickPoint();
    std::vector<engine::Vec2> thingsToTap() const;

    void watchScene();
    void inspect() const;
    [[noreturn]] void fail(const std::string& fault) const;

    Sandbox& sandbox_;
    const std::string home_;
    Dice dice_;
    int tick_ = 0;
    std::optional<engine::Vec2> finger_;

    const engine::Node* scene_ = nullptr; ///< Only compared; it may be gone.
    game::Level* level_ = nullptr;
    const engine::Node* endPanel_ = nullptr;
    std::optional<int> returnAt_;
};

} // namespace sim
