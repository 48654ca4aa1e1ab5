#pragma once

#include <string>
#include <string_view>

namespace engine {

void setVerbose(bool verbose);

/// One line for developers, on standard error. Unless verbose, nothing is formatted or written.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// One line that the player should see, on standard error, verbose or not.
[[gnu::format(printf, 1, 2)]] void warn(const char* format, ...);

/// A name, as a folder's, the way every line shows it: in double quotes, with a quote, a backslash, each control
/// character (C0, DEL and C1) and each byte that is no part of a character of UTF-8 written as C writes them ("a\nb",
/// "\x1b", "\xc2\x9b", "\xff"). Without it a name that holds a newline splits its line in two, one that holds a
/// control can move the terminal's cursor over what was said, and one that ends in a blank cannot be told from one
/// that does not.
std::string quotedName(std::string_view name);

} // namespace engine
