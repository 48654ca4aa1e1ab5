// The fall to Earth, through one kind of hazard after another.

#include "levels/Families.h"
#include "objects/GravityPlanet.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/FreeFall.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/Heat.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/OneOff.h"

namespace game {

DECLARE_LEVEL(EndLevel, LevelId::finalLevel);

EndLevel::EndLevel() : Level(LevelId::finalLevel, finalFallRules()) {
    place<FreeFall>({.gravity = 5, .topSpeed = 25, .steering = 20, .earthAt = 30000});
    placeCoins({left + 70, h / 2 - 180}, {w / 2, 2 * h + 550}, {w / 2 - 400, h + 630}, {w - 30, 150});

    // Each row is measured from the one above.
    float y = hero.y() - 1000;

    const float middle = (w - left) / 2;
    for (const float x :
         {middle, left + 200, w - 200, middle, w - 200, left + 200, middle, left + 200, w - 200, middle})
        place<Mine>({.at = {x, y -= 500}});

    place<Beam>({.at = {w - 300, y -= 1000}, .rotation = 45, .spin = Coupling::idleSpin});
    for (const float x : {left + 300, w - 300, left + 300, w - 300, left + 300})
        place<Beam>({.at = {x, y -= 1000}, .rotation = -45, .spin = Coupling::idleSpin});

    const std::array inner{w / 2 - 140, w / 2 + 140};
    const std::array outer{left + 100, w - 100};
    for (const auto& row : {inner, outer, inner, outer}) {
        y -= 1000;
        for (const float x : row)
            place<Boulder>({.at = {x, y},
                            .rotation = 25,
                            .kind = BarrierObject::Kind::Anchored,
                            .turning = Boulder::Turning::Idly});
    }

    // Snowballs and heat balls, from left to right.
    const std::array columns{left + 100, left + 350, w - 350, w - 100};
    for (const std::string_view row : {"SSSS", "HHHH", "SSHH", "HHSS", "SHSH", "SHSH"}) {
        y -= 1000;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (row[i] == 'S')
                place<Frost>({.at = {columns[i], y}});
            else
                place<Heat>({.at = {columns[i], y}});
        }
    }

    // These planets do not pull, and a shield saves the hero from them.
    for (const auto& [look, side] : {std::pair{1, -700.0f}, {1, 700}, {2, -700}, {3, 700}, {3, 700}, {2, -700}})
        stage.add<GravityPlanet>(look, GravityPlanet::usualTag, &world, Vec2{w / 2 + side, y -= 2000}).setZ(1);
    // A shielded hero shows the bubble bursting on itself, and then its own ship again.
    Animation bounce = assets().animation("popbubble_anim.plist", "popbubble%d.png", 5, 0.1f);
    bounce.frames.push_back(hero.frame());
    place<OneOff>({.touching = [this, bounce](const Contact& contact) {
        if (!contact.joins(hero.tag(), GravityPlanet::usualTag))
            return;
        halt(*hero.body);
        if (shield.isUp()) {
            hero.stopActions();
            shove(*hero.body, {5, 5});
            hero.run(act::animate(bounce));
        } else {
            ending.BurnZib({"explosion.ogg"});
        }
    }});
}

} // namespace game
