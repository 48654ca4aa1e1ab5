// Any bytes as a flight: the parser gives gestures in order of time, or throws with one line.

#include "Flight.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    sim::Flight flight;
    try {
        flight = sim::parseFlight(text);
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find('\n') != std::string_view::npos)
            std::abort();
        return 0;
    }
    for (std::size_t i = 0; i < flight.size(); ++i)
        if (!std::isfinite(flight[i].at.x) || !std::isfinite(flight[i].at.y) || flight[i].tick < 0 ||
            (i > 0 && flight[i].tick < flight[i - 1].tick))
            std::abort();
    return 0;
}
