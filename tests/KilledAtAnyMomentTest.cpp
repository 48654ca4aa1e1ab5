// A game killed at any moment of an afternoon's wins, purchases and switches loses nothing that was saved and never
// starts from a save half written.

#include "Replay.h"
#include "app/Player.h"
#include "screens/MainScreen.h"
#include "screens/ThumbBar.h"
#include "store/StoreCatalogue.h"
#include "support/CheapestOffer.h"
#include "support/EveryLevel.h"
#include "support/GameTest.h"
#include "support/KilledAt.h"
#include "support/SavedOnDisk.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <fstream>
#include <random>

namespace game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The title's switches in the order of its bar.
enum Switch { Thumb, Info, Music, Sound };

/// A player's afternoon, played again and again from the same save and killed at random moments: wins, purchases
/// and the sound switches, each of which saves.
class KilledAtAnyMomentTest : public GameTest {
protected:
    /// Plays the afternoon on the save in `folder`, calling `report(n)` once the n-th step has saved.
    void playAnAfternoon(const fs::path& folder, const auto& report) {
        restartEngine({960, 1440}, folder);
        AppDelegate().launch();
        int step = 0;
        report(step);
        const Offer& gravity = cheapest();
        for (int number = 1; number <= 4; ++number) {
            sim::Run run(number);
            if (!replay(run, sim::loadFlight(TESTS_DIR "/flights/" + classOfLevel(number) + ".txt")).cleared())
                throw std::runtime_error("the flight of level " + std::to_string(number) + " misses");
            wait(10); // to its panel, which stores the score
            report(++step);
            open<MainScreen>();
            tap(button(Thumb));
            wait(2.1f);
            for (const Switch turned : {Sound, Music}) {
                tap(button(turned));
                report(++step);
            }
            while (coinBalance() >= gravity.price) {
                gravity.take();
                report(++step);
            }
        }
    }

    static const Offer& cheapest() {
        for (const Offer& offer : StoreCatalogue::get().page(gravityPage)->offers)
            if (offer.tag == cheapestOffer)
                return offer;
        throw std::runtime_error("no such offer");
    }

    static MenuItem& button(Switch which) { return *findAll<MenuItem>(find<ThumbBar>()).at(which); }

    /// Whether a start on the folder would see the values of the snapshot.
    static bool holds(const Settings& save, const nlohmann::json& snapshot) {
        return std::ranges::all_of(snapshot.items(), [&](const auto& entry) {
            const nlohmann::json& value = entry.value();
            return value.is_boolean() ? save.getBool(entry.key()) == value.get<bool>()
                                      : save.getInt(entry.key()) == value.get<int>();
        });
    }

    static bool wholeOnDisk(const fs::path& folder, const nlohmann::json& snapshot) {
        return std::ranges::any_of(std::array{"settings.json", "settings.pending"}, [&](const char* name) {
            return nlohmann::json::parse(std::ifstream(folder / name), nullptr, false) == snapshot;
        });
    }

    const TemporaryFolder temporary;
};

TEST_F(KilledAtAnyMomentTest, NothingThatWasSavedIsLostAndNothingHalfDoneIsRead) {
    // The save as each step leaves it, from a run that nobody kills, and how long that run takes from its first
    // report, where the kills' delays begin.
    const fs::path played = temporary.path() / "played";
    std::vector<nlohmann::json> saved;
    Clock::time_point start;
    playAnAfternoon(played, [&](int step) {
        saved.push_back(savedOnDisk(played));
        if (step == 0)
            start = Clock::now();
    });
    const auto afternoon = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    restart();
    ASSERT_GE(saved.size(), 12U);

#ifdef __SANITIZE_ADDRESS__
    // What the sanitizers look for is in every round alike, and a round takes them several times as long.
    constexpr int kills = 30;
#else
    constexpr int kills = 300;
#endif
    std::mt19937 random(30);
    std::uniform_int_distribution<std::int64_t> moment(0, afternoon.count());
    int killedMidway = 0;
    int newerRead = 0;
    for (int round = 0; round < kills; ++round) {
        const fs::path folder = temporary.path() / std::to_string(round);
        const std::optional<int> step = killedAt(std::chrono::microseconds(moment(random)),
                                                 [&](const auto& report) { playAnAfternoon(folder, report); });
        ASSERT_TRUE(step) << "round " << round << " never started";
        const std::size_t last = *step;
        const bool nextIsWhole = last + 1 < saved.size() && wholeOnDisk(folder, saved[last + 1]);
        const Settings save(folder);
        const bool isLast = holds(save, saved.at(last));
        const bool isNext = last + 1 < saved.size() && holds(save, saved[last + 1]);
        // Once the next step's save is whole under any of the store's names, it is the one that a start reads.
        ASSERT_TRUE(nextIsWhole ? isNext : isLast || isNext) << "round " << round << ", killed after step " << last;
        killedMidway += last + 1 < saved.size();
        newerRead += isNext && !isLast;
        fs::remove_all(folder);
    }
    // That the kills fell across the afternoon, and not all after it, on a machine whose load may change its pace.
    std::printf("%d kills: %d before the last step, %d of them after a step had saved but before it reported\n", kills,
                killedMidway, newerRead);
    EXPECT_GT(killedMidway, kills / 4);
}

} // namespace
} // namespace game
