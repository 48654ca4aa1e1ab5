// Writes out what stands where in a level or screen as JSON, so that a change to a level's layout can be read and
// compared without playing it.

#include "Describe.h"

#include "SceneSearch.h"
#include "Screens.h"
#include "engine/input/MenuItem.h"
#include "engine/input/ScrollView.h"
#include "engine/render/FrameList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "levels/Catalogue.h"
#include "objects/ElementBall.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <ranges>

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

/// Without its namespace or template arguments.
std::string classOf(const Node& node) {
    std::string name = qualifiedClassOf(node);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

Json toJson(Rect rect) {
    return {tidy(rect.origin.x), tidy(rect.origin.y), tidy(rect.size.width), tidy(rect.size.height)};
}

Json toJson(Size size) {
    return {tidy(size.width), tidy(size.height)};
}

/// The picture file that the frame shows whole, or else the name of the sheet's frame that it shows.
std::string pictureOf(const SpriteFrame& frame) {
    if (!frame.texture)
        return "";
    const std::string& file = frame.texture->name;
    const SpriteFrame whole = assets().picture(file);
    if (whole.texture == frame.texture && whole.pixels == frame.pixels)
        return file;
    // A sheet's frames lie in the picture of the same stem, and its list beside it. Most cut pictures are no sheet, so
    // the list is looked for there rather than asked of the assets, which would count it as missing.
    const auto picture = assets().find(file);
    const auto list = picture ? std::filesystem::path(*picture).replace_extension(".plist") : std::filesystem::path();
    if (const auto frames = std::filesystem::is_regular_file(list) ? FrameList::read(list) : std::nullopt)
        for (const auto& name : frames->frames | std::views::keys)
            if (const auto cached = assets().findFrame(name);
                cached && cached->texture == frame.texture && cached->pixels == frame.pixels)
                return name;
    return file;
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

Json describeNode(const Node& node) {
    Json entry{{"class", classOf(node)}};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        entry["picture"] = pictureOf(sprite->frame());
    else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node))
        entry["particles"] = particles->definition();
    else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        entry["text"] = label->text();
        entry["fontSize"] = tidy(label->style().size);
        entry["size"] = toJson(label->size());
    } else if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        // What a button shows in each of its states; the normal picture stands in for a state without its own.
        entry["picture"] = pictureOf(item->normalFrame());
        entry["selected"] = pictureOf(item->pressedFrame().value_or(item->normalFrame()));
        entry["disabled"] = pictureOf(item->disabledFrame().value_or(item->normalFrame()));
        if (!item->isEnabled())
            entry["enabled"] = false;
    }
    entry["at"] = toJson(node.position());
    if (node.scaleX() == node.scaleY())
        entry["scale"] = tidy(node.scaleX());
    else
        entry["scale"] = {tidy(node.scaleX()), tidy(node.scaleY())};
    entry["z"] = node.z();
    entry["opacity"] = tidy(node.opacity());
    if (const auto* sliding = dynamic_cast<const SlidingLayer*>(&node)) {
        entry["content"] = toJson(sliding->size());
        entry["view"] = toJson(sliding->window());
    } else if (const auto* scrolling = dynamic_cast<const ScrollView*>(&node)) {
        entry["content"] = toJson(scrolling->content().size());
        entry["view"] = toJson(Rect{scrolling->position(), scrolling->size()});
    }
    if (!node.isVisible())
        entry["visible"] = false;
    if (!node.children().empty()) {
        Json children = Json::array();
        for (const auto& child : node.children())
            children.push_back(describeNode(*child));
        entry["children"] = std::move(children);
    }
    return entry;
}

} // namespace

Json describeTree(const Node& root) {
    return describeNode(root);
}

Json describeScreen(Sandbox& sandbox, std::string_view name) {
    if (std::ranges::find(screens(), name, &Screen::name) == screens().end())
        throw std::runtime_error("there is no screen \"" + std::string(name) + "\"");
    sandbox.open(name);
    // The slowest, The Void's level selection, builds one row a tick behind its loading picture.
    constexpr int buildingTicks = 20;
    sandbox.tick(buildingTicks);
    return describeTree(*director().scene());
}

namespace {

const Catalogue::Entry& entryOf(int number) {
    const auto entry = Catalogue::entries().find(number);
    if (entry == Catalogue::entries().end())
        throw std::runtime_error("there is no level " + std::to_string(number));
    return entry->second;
}

} // namespace

Json describeLevelTree(int number) {
    return describeTree(*entryOf(number).make());
}

Json describe(int number) {
    const Catalogue::Entry& entry = entryOf(number);
    const std::unique_ptr<Level> level = entry.make();

    Json coins = Json::array();
    for (const Coin* coin : level->coins.all())
        coins.push_back(toJson(coin->position()));
    Json asteroids = Json::array();
    for (const auto& well : level->gravity.wells())
        asteroids.push_back({{"at", toJson(well.asteroid->position())},
                             {"drain", *well.def.drain},
                             {"reach", tidy(well.def.reach)},
                             {"force", tidy(well.def.force)}});

    return {{"class", entry.className},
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
