#pragma once

namespace engine {

void setVerbose(bool verbose);

/// One line for developers, on standard error. Unless verbose, nothing is formatted or written.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// One line that the player should see, on standard error, verbose or not.
[[gnu::format(printf, 1, 2)]] void warn(const char* format, ...);

} // namespace engine
