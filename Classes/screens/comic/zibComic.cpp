// Lays the comic out as a tall strip and slides its panels in one after another as it scrolls, with an OK button that
// leads to the title at any moment.

#include "screens/comic/zibComic.h"

#include "app/Navigation.h"
#include "app/Player.h"
#include "app/ScreenFit.h"
#include "app/Utils.h"
#include "engine/input/Menu.h"
#include "engine/scene/ParallaxNode.h"
#include "screens/comic/Panels.h"

namespace game {
namespace {

constexpr float gutter = 30;
constexpr float pageBlend = 200; ///< How far a later page of sky overlaps the one above it.
constexpr float wings = 1500;    ///< How far beside its place a panel waits.
constexpr float slideSeconds = 0.4f;
constexpr float straightenSeconds = 0.5f;
constexpr float scrollSeconds = 0.5f;
constexpr int okPriority = -276447231;

/// Panels come in from the left and the right by turns.
Vec2 waitingOffset(std::size_t index) {
    return {index % 2 == 0 ? -wings : wings, 0};
}

float below(const Node& above, const Node& panel) {
    return above.y() - above.height() / 2 - gutter - panel.height() / 2;
}

float atLeft(const Node& panel) {
    return gutter + panel.width() / 2;
}

} // namespace

zibComic::zibComic() {
    view().setContentScale(Utils::getResourceResSize().x / Utils::getDesignResSize().x);
    view().setDesignResolution(designSize, FitPolicy::ExactFit);

    addOkButton();
    layOut();
    for (std::size_t i = 0; i < steps_.size(); ++i)
        steps_[i].panel.setPosition(steps_[i].panel.position() + waitingOffset(i));
    steps_.front().panel.setSkew({0.8f, 0});
    play(0);
}

void zibComic::addOkButton() {
    // Pinned to the screen, however the strip scrolls.
    auto& menu = add<ParallaxNode>().place<Menu>({.offset = {100, 100}, .ratio = {0, 0}}, okPriority);
    menu.addItem({"help_okicon.png"}, [this] { okayClicked(); });
}

void zibComic::layOut() {
    const auto [w, h] = view().windowSize();
    auto& background = add<Sprite>("comic_background.png");
    background.setPosition({w / 2, h - background.height() / 2});

    auto& cruise = add<comic1>();
    auto& alarm = add<Sprite>("comic_2.png");
    auto& ambush = add<comic3>();
    auto& attack = add<comic4>();
    auto& hit = add<comic5triangle>();
    auto& wreck = add<comic6>();
    auto& stranded = add<comic7>();
    auto& idea = add<comic8>();

    cruise.setPosition({atLeft(cruise), background.y() + 200});
    alarm.setPosition({w - atLeft(alarm), cruise.y()});
    ambush.setPosition({w / 2, below(cruise, ambush)});
    attack.setPosition({w / 2, below(ambush, attack)});
    hit.setPosition({atLeft(hit), below(attack, hit)});
    wreck.setPosition({atLeft(wreck), below(attack, wreck)}); // its picture is clear where the hit lies
    stranded.setPosition({atLeft(stranded), below(wreck, stranded)});
    idea.setPosition({atLeft(idea), below(stranded, idea)});

    // The sky goes on below the page, in pages of its own taken by turns, down past the last panel. Each fades in
    // over the lowest part of the page above, and so is drawn after it.
    background.setZ(-2);
    const float end = idea.y() - idea.height() / 2 - gutter;
    float top = background.y() - background.height() / 2;
    for (int page = 0; top > end; ++page) {
        auto& sky = add<Sprite>(page % 2 == 0 ? "comic_background_2.png" : "comic_background_3.png");
        top += pageBlend;
        sky.setPosition({w / 2, top - sky.height() / 2}).setZ(-1);
        top -= sky.height();
    }

    steps_ = std::vector<Step>{
        {.panel = cruise},
        {.panel = alarm},
        {.panel = ambush,
         .story = [&ambush] { ambush.MoveAlienToPicture(); },
         .holdSeconds = 2.5f,
         .scrollTo = ambush.y() + ambush.height()},
        {.panel = attack,
         .story = [&attack] { attack.PlayLaserSound(); },
         .scrollTo = attack.y() + h + attack.height() / 2},
        {.panel = hit, .story = [&hit] { hit.EXPLODEEEEEEEEEE(); }},
        {.panel = wreck, .scrollTo = h - wreck.y() + wreck.height() / 2},
        {.panel = stranded, .story = [&stranded] { stranded.MoveZibToScene(); }},
        {.panel = idea, .story = [&idea] { idea.StartText(); }},
    };
}

void zibComic::play(std::size_t index) {
    if (index == steps_.size())
        return;
    const Step& step = steps_[index];
    step.panel.run(act::sequence({
        act::call([] { playSound("comicSwoosh.ogg"); }),
        act::moveBy(slideSeconds, -waitingOffset(index)),
        act::skewTo(straightenSeconds, 0, 0),
        act::call(step.story ? step.story : [] {}),
        act::delay(step.holdSeconds),
        act::call([this, index] { playAfter(index); }),
    }));
}

void zibComic::playAfter(std::size_t index) {
    if (const std::optional<float> y = steps_[index].scrollTo) {
        run(act::moveTo(scrollSeconds, {x(), *y}));
        after(scrollSeconds, [this, index] { play(index + 1); });
    } else {
        play(index + 1);
    }
}

void zibComic::okayClicked() {
    log("okay clicked");
    fitScreen();      // now, since the title screen lays itself out before this one exits
    assets().purge(); // the comic is shown once, and its pages would stay decoded through the menus
    openTitle();
}

void zibComic::onExit() {
    fitScreen();
}

} // namespace game
