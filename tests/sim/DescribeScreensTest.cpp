// The windowless tool's account of each screen puts everything where the screens' layouts place it, at every size of
// screen, so that what it reports of a screen can be trusted without a window.

#include "Describe.h"
#include "app/Utils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace sim {
namespace {

using Json = nlohmann::ordered_json;
using engine::Rect;

/// Every entry below `tree` for which `matches` holds, depth first.
void collect(const Json& tree, const std::function<bool(const Json&)>& matches, std::vector<Json>& found) {
    if (matches(tree))
        found.push_back(tree);
    if (tree.contains("children"))
        for (const Json& child : tree.at("children"))
            collect(child, matches, found);
}

std::vector<Json> entries(const Json& tree, const std::string& key, const std::string& value) {
    std::vector<Json> found;
    collect(
        tree, [&](const Json& entry) { return entry.value(key, "") == value; }, found);
    return found;
}

/// The one entry that shows the picture or particles, or is of the class.
Json only(const Json& tree, const std::string& key, const std::string& value) {
    const std::vector<Json> found = entries(tree, key, value);
    EXPECT_EQ(found.size(), 1U) << key << " " << value;
    return found.empty() ? Json{} : found.front();
}

Json pair(float x, float y) {
    return {x, y};
}

Json rect(float x, float y, float w, float h) {
    return {x, y, w, h};
}

/// Equal within rounding, as the description rounds.
void expectNear(const Json& actual, const Json& expected, const std::string& what) {
    ASSERT_EQ(actual.is_array(), expected.is_array()) << what << ": " << actual;
    if (!expected.is_array()) {
        EXPECT_NEAR(actual.get<double>(), expected.get<double>(), 0.01) << what;
        return;
    }
    ASSERT_EQ(actual.size(), expected.size()) << what << ": " << actual;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual.at(i).get<double>(), expected.at(i).get<double>(), 0.01) << what << ": " << actual;
}

/// What the screens' layouts measure by: the visible area and the window (the design size).
struct Frame {
    float L, B, R, T, Ww, Wh;
    bool small; ///< Resolution type 0, the small set, whose resource height is 480.
    bool tall;  ///< The tall phone.
};

/// A value that a screen's layout states, for one frame.
struct Stated {
    std::string screen; ///< Or a level's global number, for its whole tree.
    std::string key;    ///< "picture", "particles" or "class"
    std::string value;
    std::string field; ///< "at", "scale", "z", "content" or "view", or a pointer below the entry
    std::function<Json(const Frame&)> expected;
};

class DescribeScreensTest : public testing::TestWithParam<engine::Size> {};

TEST_P(DescribeScreensTest, ShowsWhatTheLayoutsState) {
    const auto at = [](auto value) { return [value](const Frame& f) { return Json(value(f)); }; };
    const auto constant = [](Json value) { return [value](const Frame&) { return value; }; };
    const std::vector<Stated> table{
        // The level selection screens: the sun and its corona, and the rows' layer.
        {"VoidLevelSelection", "picture", "sun_img.png", "at", at([](const Frame& f) { return pair(f.Ww, f.Wh); })},
        {"VoidLevelSelection", "picture", "sun_img.png", "scale", constant(1)},
        {"VoidLevelSelection", "picture", "sun_img.png", "z", constant(100)},
        {"VoidLevelSelection", "particles", "sun_new.plist", "scale", constant(2)},
        {"VoidLevelSelection", "particles", "sun_new.plist", "z", constant(99)},
        {"VoidLevelSelection", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.Ww, 3.5f * f.Wh); })},
        {"VoidLevelSelection", "class", "SlidingLayer", "view",
         at([](const Frame& f) { return rect(0, 0, f.Ww, f.Wh); })},
        {"VoidLevelSelection", "class", "SlidingLayer", "at", at([](const Frame& f) { return pair(f.L, f.B); })},
        {"VoidLevelSelection", "class", "SlidingLayer", "z", constant(0)},
        {"VoidLevelSelection", "particles", "sun_new.plist", "at", at([](const Frame& f) { return pair(f.Ww, f.Wh); })},
        {"TurbulentLevelSelection", "picture", "sun_img.png", "at",
         at([](const Frame& f) { return pair(f.Ww, f.Wh); })},
        {"TurbulentLevelSelection", "picture", "sun_img.png", "scale", constant(1)},
        {"TurbulentLevelSelection", "picture", "sun_img.png", "z", constant(100)},
        {"TurbulentLevelSelection", "particles", "sun_new.plist", "z", constant(-1)},
        {"TurbulentLevelSelection", "class", "SlidingLayer", "at", at([](const Frame& f) { return pair(f.L, f.B); })},
        {"TurbulentLevelSelection", "class", "SlidingLayer", "z", constant(0)},
        {"TurbulentLevelSelection", "particles", "sun_new.plist", "scale", constant(2)},
        {"TurbulentLevelSelection", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.Ww, 2.7f * f.Wh); })},
        {"TurbulentLevelSelection", "class", "SlidingLayer", "view",
         at([](const Frame& f) { return rect(0, 0, f.Ww, f.Wh); })},
        {"SolarLevelSelection", "picture", "sun_img.png", "at", at([](const Frame& f) { return pair(f.R, f.T); })},
        {"SolarLevelSelection", "picture", "sun_img.png", "scale", constant(1)},
        {"SolarLevelSelection", "picture", "sun_img.png", "z", constant(0)},
        {"SolarLevelSelection", "particles", "sun_new.plist", "z", constant(-1)},
        {"SolarLevelSelection", "class", "SlidingLayer", "at", at([](const Frame& f) { return pair(f.L, f.B); })},
        {"SolarLevelSelection", "particles", "sun_new.plist", "scale", constant(2)},
        {"SolarLevelSelection", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.R, 5 * f.T); })},
        {"SolarLevelSelection", "class", "SlidingLayer", "view",
         at([](const Frame& f) { return rect(0, 0, f.R, f.T); })},
        {"SolarLevelSelection", "class", "SlidingLayer", "z", constant(-10)},
        // The store front: its tiles, and the column that opens on its bottom.
        {"QuorvaneStore", "picture", "zib_skins.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2 - 100, f.T / 2 - 100); })},
        {"QuorvaneStore", "picture", "ship_skins.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2 + 100, f.T / 2 + 200); })},
        {"QuorvaneStore", "picture", "shields_powerups.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2 - 100, f.T / 2 + 750); })},
        {"QuorvaneStore", "picture", "gravity_upgrades.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2, f.T / 2 + 1850); })},
        {"QuorvaneStore", "picture", "magicup.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2 - 200, f.T / 2 + 2350); })},
        {"QuorvaneStore", "picture", "magnetic_powerups.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2 + 100, f.T / 2 + 2950); })},
        {"QuorvaneStore", "picture", "zib_skins.png", "scale", constant(0.8)},
        {"QuorvaneStore", "class", "ScrollView", "content", at([](const Frame& f) { return pair(f.R, 3.5f * f.T); })},
        {"QuorvaneStore", "class", "ScrollView", "view", at([](const Frame& f) { return rect(0, 0, f.R, f.T); })},
        {"QuorvaneStore", "class", "SlidingLayer", "at", constant(pair(0, 0))},
        // A store page: the sliding page, and the sign that does not slide.
        {"BuyItemsScene", "class", "SlidingLayer", "view", at([](const Frame& f) { return rect(0, 0, f.Ww, f.Wh); })},
        {"BuyItemsScene", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.Ww, f.Wh + 1200); })},
        {"BuyItemsScene", "class", "SlidingLayer", "at", constant(pair(0, -300))},
        {"BuyItemsScene", "class", "SlidingLayer", "scale", constant(0.6)},
        {"BuyItemsScene", "picture", "adopt_me.png", "z", constant(10)},
        {"BuyItemsScene", "picture", "adopt_me.png", "scale", at([](const Frame& f) { return f.small ? 1 : 2; })},
        // The balance, on the front and on a page.
        {"QuorvaneStore", "picture", "coins_bg.png", "scale", at([](const Frame& f) { return f.small ? 0.6 : 1.2; })},
        {"QuorvaneStore", "picture", "coins_bg.png", "/children/0/fontSize",
         at([](const Frame& f) { return f.small ? 80 : 30; })},
        {"BuyItemsScene", "picture", "coins_bg.png", "scale", at([](const Frame& f) { return f.small ? 0.6 : 1.2; })},
        {"BuyItemsScene", "picture", "coins_bg.png", "/children/0/fontSize",
         at([](const Frame& f) { return f.small ? 80 : 30; })},
        {"BuyItemsScene-ships", "picture", "shipskin0selected.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2, f.Wh / 2 - 250); })},
        {"BuyItemsScene-ships", "picture", "shipskin5.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2, f.Wh / 2 - 250 + 400 * 5); })},
        {"BuyItemsScene-ships", "picture", "shipskin5.png", "scale",
         at([](const Frame& f) { return f.small ? 0.5 : 1; })},
        {"BuyItemsScene-frost-bombs", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.Ww, f.Wh + 800); })},
        {"BuyItemsScene-shields", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.Ww, f.Wh + 1500); })},
        {"BuyItemsScene-teleports", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.Ww, f.Wh + 1500); })},
        {"BuyItemsScene-magnets", "class", "SlidingLayer", "content",
         at([](const Frame& f) { return pair(f.Ww, f.Wh + 1500); })},
        {"BuyItemsScene-gravity", "picture", "gravityfreezib1.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2, -900); })},
        {"BuyItemsScene-gravity", "picture", "unlimitedgravity4.png", "scale",
         at([](const Frame& f) { return f.small ? 0.5 : 1; })},
        {"BuyItemsScene-gravity", "class", "SlidingLayer", "at", constant(pair(0, 0))},
        {"BuyItemsScene-gravity", "class", "SlidingLayer", "scale", constant(0.6)},
        // The star map's chart is two windows tall, and the title's logo hangs 300 below the top.
        {"StarMap", "class", "ScrollView", "content", at([](const Frame& f) { return pair(f.Ww, 2 * f.Wh); })},
        {"StarMap", "class", "ScrollView", "view", at([](const Frame& f) { return rect(0, 0, f.Ww, f.Wh); })},
        {"MainScreen", "picture", "logo.png", "at",
         at([](const Frame& f) { return pair((f.L + f.R) / 2, f.T - 300); })},
        {"MainScreen", "picture", "logo.png", "z", constant(6)},
        // The balance's digits keep their own size on every set, whatever the count.
        {"QuorvaneStore", "picture", "coins_bg.png", "/children/0/scale", constant(1)},
        {"BuyItemsScene", "picture", "coins_bg.png", "/children/0/scale", constant(1)},
        // A Solar exit's far side, by the screen's right edge rather than the gate's centre, a point above the exit
        // that this level places at h + 1500.
        {"121", "class", "GateSlice", "at",
         at([](const Frame& f) { return pair(f.R / 2 + (f.tall ? 35 : 0), f.T + 1501); })},
        {"121", "class", "GateSlice", "scale", at([](const Frame& f) { return f.tall ? 0.9 : 1; })},
        // A gravity planet's ring, behind it at five times the asteroids' circle, where it starts closing in.
        {"77", "picture", "gravitycircle_red.png", "scale", constant(5)},
        {"77", "picture", "gravitycircle_red.png", "z", constant(-1)},
    };

    // Six digits, which a shrinking balance would show smaller than its font.
    Sandbox sandbox({.frame = GetParam(), .settings = {"totalstars=123456"}, .resources = RESOURCES_DIR});
    const Rect visible = engine::view().visibleArea();
    const engine::Size window = engine::view().windowSize();
    const Frame frame{visible.left(),
                      visible.bottom(),
                      visible.right(),
                      visible.top(),
                      window.width,
                      window.height,
                      game::Utils::getResourceResSize().y == 480,
                      game::Utils::GetIsiPhone5()};
    std::map<std::string, Json> described;
    for (const Stated& value : table) {
        if (!described.contains(value.screen))
            described[value.screen] = std::isdigit(value.screen.front()) ? describeLevelTree(std::stoi(value.screen))
                                                                         : describeScreen(sandbox, value.screen);
        const Json entry = only(described[value.screen], value.key, value.value);
        const Json::json_pointer field(value.field.starts_with('/') ? value.field : "/" + value.field);
        if (!entry.is_null())
            expectNear(entry.at(field), value.expected(frame), value.screen + " " + value.value + " " + value.field);
    }

    // A tutorial's hint at its own size, and its blinking icon above it by a share of the text's unscaled height.
    struct Hint {
        std::string screen, text, icon;
        std::function<Json(const Frame&)> at;
        float scale, rise;
    };
    const Hint hints[] = {
        {"FirstTutorial-2", "Avoid The \n Radiation\n and Reach \nThe Top", "exclamation.png",
         at([](const Frame& f) { return pair(f.L + 150, f.Wh / 2 + 300); }), 0.8f, 1 / 1.5f},
        {"FirstTutorial-5", "Gravity Belts \n Slows Down \n Zib ", "exclamation_red.png",
         at([](const Frame& f) { return pair(f.L + (f.small ? 150 : 130), f.Wh / 2 + 300); }), 1, 1 / 1.3f},
        {"FirstTutorial-13", "Avoid! \n being hit  \n by Drone laser", "exclamation.png",
         at([](const Frame& f) { return pair(f.L + 400, f.T / 2 + 100); }), 1, 1 / 1.3f},
    };
    for (const Hint& hint : hints) {
        const Json tree = describeScreen(sandbox, hint.screen);
        const Json expected = hint.at(frame);
        // The text's outline is four more copies of it, a little aside.
        const std::vector<Json> copies = entries(tree, "text", hint.text);
        const auto text = std::ranges::find_if(copies, [&](const Json& copy) {
            return std::abs(copy.at("at").at(0).get<double>() - expected.at(0).get<double>()) < 0.01 &&
                   std::abs(copy.at("at").at(1).get<double>() - expected.at(1).get<double>()) < 0.01;
        });
        ASSERT_NE(text, copies.end()) << hint.screen << " has no text at " << expected;
        expectNear(text->at("scale"), hint.scale, hint.screen + " text scale");
        const double rise = text->at("size").at(1).get<double>() * hint.rise;
        const Json icon = only(tree, "picture", hint.icon);
        if (!icon.is_null()) {
            expectNear(icon.at("at"), pair(expected.at(0), expected.at(1).get<float>() + static_cast<float>(rise)),
                       hint.screen + " icon");
            expectNear(icon.at("scale"), 1, hint.screen + " icon scale");
        }
    }

    // Telling what a cut picture shows, a gate's far side or a sheet's frame, finds nothing missing.
    EXPECT_EQ(engine::assets().faulty(), (std::set<std::string, std::less<>>{}));

    // The gravity page's buttons: all enlarged on the medium set, but on the small one only those of its seven lowest.
    const Json buttons = only(described["BuyItemsScene-gravity"], "class", "ScrollMenu");
    ASSERT_EQ(buttons.at("children").size(), 17U);
    for (std::size_t row = 0; row < 17; ++row)
        EXPECT_EQ(buttons.at("children").at(row).at("scale"), frame.small ? (row < 7 ? 2 : 1) : 3) << "row " << row;

    // Row i stands 320 i up its layer, and hands its cells the height B + 0.28 Wh (the Solar System's B + 0.29 T).
    const std::pair<std::string, float> rows[] = {{"VoidLevelSelection", std::trunc(frame.B + 0.28f * frame.Wh)},
                                                  {"TurbulentLevelSelection", std::trunc(frame.B + 0.28f * frame.Wh)},
                                                  {"SolarLevelSelection", std::trunc(frame.B + 0.29f * frame.T)}};
    for (const auto& [screen, cellHeight] : rows) {
        const std::vector<Json> made = entries(described[screen], "class", "QuorvRow");
        ASSERT_FALSE(made.empty()) << screen;
        for (std::size_t i = 0; i < made.size(); ++i) {
            expectNear(made[i].at("at"), pair(0, 320.0f * static_cast<float>(i)), screen + " row");
            for (const Json& cell : made[i].at("children"))
                EXPECT_NEAR(cell.at("at").at(1).get<double>(), cellHeight, 0.01) << screen;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, DescribeScreensTest,
                         testing::Values(engine::Size{960, 1440}, engine::Size{640, 1136}, engine::Size{768, 1024},
                                         engine::Size{320, 480}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
} // namespace sim
