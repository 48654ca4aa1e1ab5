// The game's lines on standard error, and the quoting that keeps a text from outside to its line and the terminal's
// cursor where it is.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

void setVerbose(bool verbose);

/// One line for developers, on standard error. Unless verbose, nothing is formatted or written.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// One line that the player should see, on standard error, verbose or not.
[[gnu::format(printf, 1, 2)]] void warn(const char* format, ...);

/// A name, as a folder's, the way every line shows it: in double quotes, with a quote, a backslash, each control
/// character (C0, DEL, C1 and the bidirectional controls) and each byte that is no part of a character of UTF-8
/// written as C writes them ("a\nb", "\x1b", "\xc2\x9b", "\xe2\x80\xae", "\xff"). Without it a name that holds a
/// newline splits its line in two, one that holds a control can move the terminal's cursor over what was said or turn
/// the rest of the line round, and one that ends in a blank cannot be told from one that does not.
std::string quotedName(std::string_view name);

/// A text from outside that brings its own quotes, or stands as a sentence, such as a value as a file writes it or a
/// library's message: each control character and each byte that is no part of a character of UTF-8 written as in
/// `quotedName`, and quotes and backslashes left as they stand. However it was made, it keeps to its line and moves
/// no cursor.
std::string escapedText(std::string_view text);

/// The longest start of `text` of at most `longest` bytes that splits no character of UTF-8: the first bytes of a
/// character cut in two would be shown as bytes that begin none. A byte that begins no character counts as one.
std::string_view cutAtCharacter(std::string_view text, std::size_t longest);

} // namespace engine
