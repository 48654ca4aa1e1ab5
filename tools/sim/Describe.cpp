#include "Describe.h"

#include "SceneSearch.h"
#include "levels/Catalogue.h"
#include "objects/ElementBall.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

namespace sim {

using namespace game;
using Json = nlohmann::ordered_json;

namespace {

/// Rounded, so that 0.1f does not print with seventeen digits.
double tidy(float value) {
    return std::round(value * 1000.0) / 1000;
}

Json toJson(Vec2 point) {
    return {tidy(point.x), tidy(point.y)};
}

std::string qualifiedClassOf(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : typeid(node).name();
}

/// The engine's own nodes are decoration, and the rest of these have entries of their own or stand in every level.
bool isObject(const Node& node) {
    return qualifiedClassOf(node).starts_with("game::") && !dynamic_cast<const Asteroid*>(&node) &&
           !dynamic_cast<const Coin*>(&node) && !dynamic_cast<const Quorvane*>(&node) &&
           !dynamic_cast<const zibshield*>(&node) && !dynamic_cast<const Gate*>(&node) &&
           !dynamic_cast<const GateSlice*>(&node);
}

/// A sprite stands for itself. A mere container stands wherever its actors do or, lacking any, its first picture.
std::vector<const Node*> thingsOf(Node& object) {
    if (dynamic_cast<Sprite*>(&object))
        return {&object};
    if (const auto actors = findAll<Actor>(object); !actors.empty())
        return {actors.begin(), actors.end()};
    if (const auto pictures = findAll<Sprite>(object); !pictures.empty() && object.position() == Vec2{})
        return {pictures.front()};
    return {&object};
}

Json describeObjects(const Level& level) {
    Json objects = Json::array();
    for (const auto& child : level.stage.children()) {
        if (!isObject(*child))
            continue;
        const std::string name = qualifiedClassOf(*child);
        for (const Node* thing : thingsOf(*child)) {
            const Vec2 at = level.stage.fromScene(thing->parent()->toScene()(thing->position()));
            Json entry{{"class", name.substr(name.rfind(':') + 1)}, {"at", toJson(at)}};
            if (const auto* ball = dynamic_cast<const ElementBall*>(thing))
                entry["particleScale"] = tidy(ball->particles().scaleX());
            objects.push_back(entry);
        }
    }
    return objects;
}

} // namespace

Json describe(int number) {
    const auto entry = Catalogue::entries().find(number);
    if (entry == Catalogue::entries().end())
        throw std::runtime_error("there is no level " + std::to_string(number));
    const std::unique_ptr<Level> level = entry->second.make();

    Json coins = Json::array();
    for (const Coin* coin : level->coins.all())
        coins.push_back(toJson(coin->position()));
    Json asteroids = Json::array();
    for (const auto& well : level->gravity.wells())
        asteroids.push_back({{"at", toJson(well.asteroid->position())},
                             {"drain", *well.def.drain},
                             {"reach", tidy(well.def.reach)},
                             {"force", tidy(well.def.force)}});

    return {{"class", entry->second.className},
            {"starKey", level->id().starKey()},
            {"exitY", tidy(level->exitY())},
            {"hero", toJson(level->hero.position())},
            {"pilotScale", tidy(level->hero.pilot().scaleX())},
            {"flameScale", tidy(level->hero.flames().scaleX())},
            {"coins", coins},
            {"asteroids", asteroids},
            {"objects", describeObjects(*level)}};
}

} // namespace sim
