// Makes a freshly installed game with no window, sound or save for a tool to open levels and screens in, with the saved
// values and frame that its command line asks for.

#include "Sandbox.h"

#include "AppDelegate.h"
#include "Screens.h"
#include "app/Navigation.h"
#include "app/Utils.h"
#include "engine/Host.h"
#include "engine/Random.h"

#include <charconv>
#include <stdexcept>

namespace sim {
namespace {

// Takes the text only if all of it is a number: "12" gives 12, but "12a" stops short of the end
// and gives nothing. So do an empty text, a leading plus or space, and a number too large for an
// int.
std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void applySetting(const std::string& assignment) {
    // The first equals sign splits, so "a=b=1" has the value "b=1" and is refused. Without one,
    // the value stays empty and is refused too.
    const std::size_t equals = assignment.find('=');
    const std::string key = assignment.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : assignment.substr(equals + 1);
    if (value == "true" || value == "false")
        engine::settings().setBool(key, value == "true");
    else if (const auto number = wholeNumber(value))
        engine::settings().setInt(key, *number);
    else
        throw std::runtime_error("a setting is key=NUMBER, key=true or key=false, not \"" + assignment + "\"");
}

std::unique_ptr<engine::Node> makeScene(std::string_view name) {
    // A number is tried first, so a screen named with digits alone could never be reached.
    if (const auto level = wholeNumber(name))
        return game::makeLevel(*level);
    const auto screen = std::ranges::find(screens(), name, &Screen::name);
    return screen == screens().end() ? nullptr : screen->make();
}

} // namespace

Sandbox::Sandbox(const SandboxDef& def)
    : engine_({.frame = def.frame, .resources = def.resources.empty() ? engine::locateResources() : def.resources}) {
    engine::resetRandom();
    game::Utils::reset();
    game::AppDelegate().prepare();
    // Settings come last, so that none of the steps above can overwrite them. One that is refused
    // throws out of the constructor, and no Sandbox is left.
    std::ranges::for_each(def.settings, applySetting);
}

void Sandbox::open(std::string_view scene) {
    // The scene is made before the director is touched, so an unknown name throws while the
    // current scene stays in place.
    auto root = makeScene(scene);
    if (!root)
        throw std::runtime_error("there is no level or screen \"" + std::string(scene) + "\"");
    engine::director().replaceScene(std::move(root));
}

void Sandbox::tick(int count) {
    for (int i = 0; i < count; ++i)
        engine::director().tick();
}

} // namespace sim
