#pragma once

#include <optional>
#include <string>

namespace game {

/// The best score of a level: all four coins.
inline constexpr int fullScore = 25;

/// The values are those stored as the space theme.
enum class Space { Void, Turbulent, Solar };

/// A level as the player knows it: its space and its number there. Code names levels by their global number.
struct LevelId {
    static constexpr int finalLevel = 230; ///< The global number of the fall to Earth.
    /// The cell of the Solar System's selection screen that opens it, in place of the level of that number.
    static constexpr int finalCell = 60;

    Space space = Space::Void;
    int number = 1;

    static std::optional<LevelId> fromGlobal(int global);
    /// Nothing where the space has no level of that number.
    std::optional<int> global() const;

    std::string starKey() const;    ///< Holds the best score.
    std::string reachedKey() const; ///< True once the level has been started.
};

/// The highest level number of the space.
int levelCount(Space space);
/// What stands for the space in settings keys.
std::string spaceWord(Space space);

/// True once unlimited gravity has been bought for the space.
std::string unlimitedGravityKey(Space space);

/// The space whose pictures the overlays use.
Space spaceTheme();
void setSpaceTheme(Space space);

} // namespace game
