// A damaged save or damaged assets cost the player nothing more: every screen, panel and level still opens and plays
// with an odd value in the save or any asset cut short.

#include "Replay.h"
#include "Sandbox.h"
#include "Screens.h"
#include "app/Keys.h"
#include "app/Navigation.h"
#include "app/Player.h"
#include "engine/Screenshot.h"
#include "hud/HudLayer.h"
#include "hud/LevelHud.h"
#include "hud/powerUpPanel.h"
#include "support/EveryLevel.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <fstream>
#include <string_view>

namespace game {
namespace {

namespace fs = std::filesystem;

class DamagedSaveTest : public GameTest {
public:
    /// The engine saves as it goes down, which must be before the folder is removed.
    ~DamagedSaveTest() override { restart(); }

protected:
    /// Restarts from a save that has all the keys of a new one, as `edit` leaves it.
    void restartWith(const std::function<void(nlohmann::json&)>& edit) {
        restart({960, 1440}, folder_.path());
        settings().flush();
        restart();
        auto save = nlohmann::json::parse(std::ifstream(folder_.path() / "settings.json"));
        edit(save);
        std::ofstream(folder_.path() / "settings.json") << save;
        restart({960, 1440}, folder_.path());
    }

private:
    const TemporaryFolder folder_;
};

TEST_F(DamagedSaveTest, ALostFirstLaunchMarkCostsNoProgress) {
    // Lost, or cleared by a hand: a missing value is filled in, as one of the wrong type is passed over.
    for (const nlohmann::json& mark : {nlohmann::json(), nlohmann::json(false)}) {
        SCOPED_TRACE(mark.dump());
        restartWith([&mark](nlohmann::json& save) {
            save.erase(keys::sound);
            mark.is_null() ? void(save.erase(keys::firstLaunch)) : void(save[keys::firstLaunch] = mark);
            save.update({{keys::coins, 700}, {"thevoid9", 25}, {"isthevoid9", true}, {keys::music, false}});
        });
        EXPECT_EQ(coinBalance(), 700);
        EXPECT_EQ(settings().getInt("thevoid9"), 25);
        EXPECT_TRUE(settings().getBool("isthevoid9"));
        EXPECT_FALSE(musicOn());
        EXPECT_TRUE(soundOn());
        EXPECT_FALSE(AppDelegate().prepare()) << "the next start is no first one, with its story again";
    }
}

class OddValueTest : public DamagedSaveTest, public testing::WithParamInterface<const char*> {};

TEST_P(OddValueTest, EveryScreenAndPanelStillWorks) {
    restartWith([](nlohmann::json& save) {
        for (nlohmann::json& value : save)
            value = value.is_boolean() ? nlohmann::json(true) : nlohmann::json::parse(GetParam());
    });

    for (const sim::Screen& screen : sim::screens()) {
        for (std::size_t button = 0; button < 12; ++button) {
            director().replaceScene(screen.make());
            tick(5);
            const std::vector<MenuItem*> buttons = findAll<MenuItem>();
            if (button >= buttons.size())
                break;
            tap(*buttons[button]);
            tick(10);
        }
    }

    sim::Run run(1);
    ASSERT_TRUE(replay(run, sim::loadFlight(TESTS_DIR "/flights/" + classOfLevel(1) + ".txt")).cleared());
    wait(10);
    EXPECT_EQ(run.level().hud.overlay().showing(), HudLayer::Showing::Cleared);

    ASSERT_TRUE(openLevel(2));
    wait(10);
    tap(find<powerUpPanel>()->mainButton());
    wait(1.5f);
    for (const PowerUp powerUp : allPowerUps)
        if (const MenuItem* button = find<powerUpPanel>()->button(powerUp))
            tap(*button);
    wait(1);
}

INSTANTIATE_TEST_SUITE_P(Save, OddValueTest, testing::Values("1e300", "-1e300", "-1", "7", "[\"text\"]"),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param))
                                 name += c == '-' ? "minus" : std::isalnum(c) ? std::string(1, c) : "";
                             return name;
                         });

/// Every asset of a kind is cut down to a share of its length.
struct Truncation {
    const char* extension;
    float share;

    friend void PrintTo(const Truncation& cut, std::ostream* out) { *out << cut.extension << " to " << cut.share; }
};

class DamagedAssetsTest : public testing::TestWithParam<Truncation> {};

TEST_P(DamagedAssetsTest, EveryLevelAndScreenStillOpens) {
    const TemporaryFolder copy;
    fs::copy(RESOURCES_DIR, copy.path(), fs::copy_options::recursive);
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(copy.path()))
        if (file.path().extension() == GetParam().extension)
            resize_file(file, static_cast<std::uintmax_t>(GetParam().share * file.file_size()));

    sim::Sandbox sandbox({.resources = copy.path()});
    for (const int number : everyLevel()) {
        sandbox.open(std::to_string(number));
        sandbox.tick(10);
    }
    for (const sim::Screen& screen : sim::screens()) {
        sandbox.open(screen.name);
        sandbox.tick(ticksPerSecond);
        Screenshot::take(0.05f);
    }
    EXPECT_FALSE(assets().faulty().empty());
}

INSTANTIATE_TEST_SUITE_P(Assets, DamagedAssetsTest,
                         testing::Values(Truncation{".png", 0}, Truncation{".png", 0.5f}, Truncation{".plist", 0.5f},
                                         Truncation{".ttf", 0.01f}),
                         [](const auto& info) {
                             const Truncation& cut = info.param;
                             return std::string(cut.extension + 1) + "To" +
                                    std::to_string(std::lround(100 * cut.share)) + "Percent";
                         });

} // namespace
} // namespace game
