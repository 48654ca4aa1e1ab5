// Reads and writes a flight, the gestures of one run a line each, so that a winning run can be kept, edited and played
// again tick for tick.

#include "Flight.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace sim {
namespace {

// In the order of Gesture::Kind, because an index into this list is cast to a kind on reading and
// a kind to an index on writing.
constexpr std::array<std::string_view, 5> kindWords{"tap", "press", "move", "release", "tilt"};
constexpr int lastTick = 1'000'000;

// Gives nothing unless the line holds a tick in range, a known word, an x and, except for a tilt,
// a y. If the tick cannot be read, the word stays empty and so matches no kind.
std::optional<Gesture> parseGesture(const std::string& line) {
    std::istringstream words(line);
    Gesture gesture;
    std::string word;
    words >> gesture.tick >> word >> gesture.at.x;
    const auto kind = std::ranges::find(kindWords, word);
    if (kind == kindWords.end() || gesture.tick < 0 || gesture.tick > lastTick)
        return std::nullopt;
    gesture.kind = static_cast<Gesture::Kind>(kind - kindWords.begin());
    if (gesture.kind != Gesture::Kind::Tilt)
        words >> gesture.at.y;
    // The first test catches a missing or malformed number, the second anything left over, so "95
    // tilt -0.5 3" is refused.
    if (!words || words >> word)
        return std::nullopt;
    return gesture;
}

} // namespace

Flight parseFlight(std::istream& text) {
    Flight flight;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::string where = "line " + std::to_string(number) + " of the flight ";
        const std::optional<Gesture> gesture = parseGesture(line);
        if (!gesture)
            throw std::runtime_error(where + "is neither 'TICK tap|press|move|release X Y' nor 'TICK tilt X'");
        // Equal ticks are fine. An earlier one would never come due, since Run::follow waits for
        // an exact match, and it would hold up every gesture behind it.
        if (!flight.empty() && gesture->tick < flight.back().tick)
            throw std::runtime_error(where + "goes back in time");
        flight.push_back(*gesture);
    }
    return flight;
}

Flight loadFlight(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot read " + file.string());
    return parseFlight(text);
}

void saveFlight(const Flight& flight, const std::filesystem::path& file) {
    std::ofstream text(file);
    for (const Gesture& gesture : flight) {
        text << gesture.tick << ' ' << kindWords[static_cast<int>(gesture.kind)] << ' ' << gesture.at.x;
        if (gesture.kind != Gesture::Kind::Tilt)
            text << ' ' << gesture.at.y;
        text << '\n';
    }
    // Flushing brings out errors still hidden in the buffer. A file that could not be opened is
    // noticed here too.
    if (!text.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace sim
