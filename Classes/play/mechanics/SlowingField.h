#pragma once

#include "objects/GravityField.h"
#include "play/Mechanic.h"

namespace game {

/// A field that takes a share of the hero's speed in every tick in which their boxes meet. It groans at most once a
/// second, and only for a hero that is under way. Place it before the asteroids, which its haze would veil.
class SlowingField : public Mechanic {
public:
    /// How large the field and its haze are drawn. The picture's size is also the field's reach.
    struct Shape {
        Vec2 scale;
        float hazeScale;
    };
    static constexpr Shape deep{{1.5f, 1.5f}, 2.5f};
    static constexpr Shape wide{{2, 1}, 2};
    static constexpr Shape thin{{2, 0.3f}, 2};
    /// A short strip whose haze covers just the strip.
    static constexpr Shape strip{{1, 0.3f}, 1.3f};

    enum class Sound {
        Shared, ///< Once a second among all such fields of the level.
        /// Once for each field, whatever the others have just played; a second after the first of them, all may
        /// again.
        Own,
        None,
    };

    struct Def {
        Vec2 at;
        Shape shape = deep;
        float brake = 0.03f;        ///< The share of the speed that is lost in a tick.
        float rotation = 0;         ///< Of picture and haze: degrees, clockwise.
        std::optional<Vec2> hazeAt; ///< By default at x = 0, level with the field.
        Sound sound = Sound::Shared;
        int z = 1;
    };

    /// The field of the Solar System that is narrower than the screen.
    static Def stripAt(Vec2 at);

    SlowingField(Level& level, const Def& def);

    GravityField& field;
    /// The particles that show the field along with its picture.
    const Node& haze() const { return *haze_; }

    void beforeStep() override;

private:
    void playZibSlowedSound();
    /// Whether this field may groan now.
    bool mayGroan();

    Def def_;
    Node* haze_;
    bool groaned_ = false; ///< Since the fields last re-armed; only for `Sound::Own`.
};

} // namespace game
