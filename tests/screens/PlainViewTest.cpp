// The store's pages on every screen: what slides under the header, gate, back button and balance takes no tap there,
// so a player never buys what they cannot see.

#include "app/Keys.h"
#include "app/Player.h"
#include "engine/input/MenuItem.h"
#include "engine/input/SlidingLayer.h"
#include "engine/render/Texture.h"
#include "store/BuyItemsScene.h"
#include "store/QuorvaneStore.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace game {
namespace {

/// A picture as the player sees it: where its opaque pixels are drawn.
class Drawn {
public:
    Drawn(const Node& node, const SpriteFrame& frame) : node_(&node), frame_(&frame) {}

    const Node& node() const { return *node_; }
    std::string name() const { return frame_->texture->name; }

    bool isOpaqueAt(Vec2 scenePoint) const { return isOpaqueAtLocal(node_->fromScene(scenePoint)); }

    /// A grid of the scene points at which it is opaque.
    std::vector<Vec2> opaquePoints() const {
        constexpr int steps = 24;
        std::vector<Vec2> points;
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps; ++j) {
                const Vec2 local{node_->width() * i / steps, node_->height() * j / steps};
                if (isOpaqueAtLocal(local))
                    points.push_back(node_->toScene()(local));
            }
        return points;
    }

private:
    bool isOpaqueAtLocal(Vec2 local) const {
        const Size size = node_->size();
        if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height)
            return false;
        const TexelRect& pixels = frame_->pixels;
        const Image& image = decoded(*frame_->texture);
        const int x = static_cast<int>(pixels.left() + local.x / size.width * pixels.size.width);
        const int y = static_cast<int>(pixels.top() + (size.height - local.y) / size.height * pixels.size.height);
        return x >= 0 && y >= 0 && x < image.width && y < image.height && image.at(x, y).a >= 128;
    }

    /// Textures do not outlive the engine, but their files do.
    static const Image& decoded(const Texture& texture) {
        static std::map<std::pair<std::string, float>, Image> images;
        auto [found, isNew] = images.try_emplace({texture.name, texture.size.width});
        if (isNew)
            found->second = texture.decode().expanded();
        return found->second;
    }

    const Node* node_;
    const SpriteFrame* frame_;
};

std::optional<Drawn> drawnOf(const Node& node) {
    if (const auto* item = dynamic_cast<const MenuItem*>(&node))
        return item->normalFrame().texture ? std::optional(Drawn(node, item->normalFrame())) : std::nullopt;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->frame().texture ? std::optional(Drawn(node, sprite->frame())) : std::nullopt;
    return std::nullopt;
}

/// In the order in which they are drawn, from the back.
void listDrawn(const Node& node, std::vector<const Node*>& order) {
    if (!node.isVisible())
        return;
    for (const Node* child : node.drawOrder())
        if (child->z() < 0)
            listDrawn(*child, order);
    order.push_back(&node);
    for (const Node* child : node.drawOrder())
        if (child->z() >= 0)
            listDrawn(*child, order);
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->parent())
        if (at == &ancestor)
            return true;
    return false;
}

struct Screen {
    const char* name;
    std::function<void()> open;
};

class PlainViewTest : public GameTest {
protected:
    /// What scrolls and is read or tapped: buttons with a picture, and the pictures of rows and tiles.
    static std::vector<Drawn> readable(const Node& content) {
        static const std::set<std::string> scenery{"shop_middle_right_rock.png", "shop_crystal_asteroid.png",
                                                   "blank.png"};
        std::vector<Drawn> found;
        for (const Node* node : findAll<Node>(const_cast<Node*>(&content))) {
            const bool onAButton = dynamic_cast<const MenuItem*>(node->parent()) != nullptr;
            const std::optional<Drawn> drawn = drawnOf(*node);
            if (drawn && !onAButton && !scenery.contains(drawn->name()))
                found.push_back(*drawn);
        }
        return found;
    }

    /// What stands still in front of the content.
    static std::vector<Drawn> inFront(const Node& content) {
        std::vector<const Node*> order;
        listDrawn(*director().scene(), order);
        std::vector<Drawn> found;
        for (auto at = std::ranges::find(order, &content); at != order.end(); ++at)
            if (const std::optional<Drawn> drawn = drawnOf(**at); drawn && !isWithin(**at, content))
                found.push_back(*drawn);
        return found;
    }

    struct Seen {
        std::vector<Vec2> shown;
        std::vector<Vec2> hidden; ///< Cut off, off the screen, or behind something in front.
    };

    static Seen seen(const Drawn& part, const std::vector<Drawn>& front) {
        Seen result;
        for (const Vec2 point : part.opaquePoints()) {
            const bool isCut = !view().visibleArea().contains(point) || part.node().isClippedAt(point);
            const bool isBehind = std::ranges::any_of(front, [&](const Drawn& d) { return d.isOpaqueAt(point); });
            (isCut || isBehind ? result.hidden : result.shown).push_back(point);
        }
        return result;
    }
};

// The store's pages and tiles slide under its header, gate, back button and balance, which stand still in front of
// them; what is hidden there takes no tap.
TEST_F(PlainViewTest, NothingThatSlidesUnderTheStoresFurnitureTakesATapThere) {
    const auto page = [this](int type) { return [this, type] { open<BuyItemsScene>(type); }; };
    const Screen screens[] = {
        {"QuorvaneStore", [this] { open<QuorvaneStore>(); }},
        {"pilots", page(0)},
        {"ships", page(1)},
        {"shields", page(3)},
        {"gravity", page(5)},
        {"teleports", page(6)},
        {"magnets", page(7)},
    };
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}})
        for (const Screen& screen : screens) {
            restart(frame);
            settings().setInt(keys::coins, 100000);
            screen.open();
            tick(20);
            SlidingLayer& content = *find<SlidingLayer>();
            const std::vector<Drawn> front = inFront(content);
            content.slideTo(content.y() - 0.37f * view().visibleArea().size.height);
            Node* const shown = director().scene();
            for (const Drawn& part : readable(content))
                for (const Vec2 point : seen(part, front).hidden) {
                    const bool onAButton = std::ranges::any_of(front, [&](const Drawn& d) {
                        return dynamic_cast<const MenuItem*>(&d.node()) && d.node().covers(point);
                    });
                    if (onAButton || !view().visibleArea().contains(point))
                        continue;
                    input().tap(point);
                    break;
                }
            wait(1.1f);
            EXPECT_EQ(director().scene(), shown) << screen.name << " at " << frame.height;
            EXPECT_EQ(coinBalance(), 100000) << screen.name << " at " << frame.height;
        }
}

} // namespace
} // namespace game
