// Writes the game's lines whole, each in one write, and escapes what a text from outside holds that a terminal would
// act on.

#include "engine/Log.h"

#include "engine/MutedStderr.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

bool isVerbose = false;

/// Taken while the program is initialised, once the system has loaded its libraries, so that the log says where the
/// time to the first picture goes.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

/// A developer's line begins with the milliseconds since the program started.
std::string timePrefix() {
    const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - programStart;
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "%8.1f ms  ", since.count());
    return prefix;
}

[[gnu::format(printf, 2, 0)]] void writeLine(std::string line, const char* format, std::va_list arguments) {
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0)
        return;
    const std::size_t start = line.size();
    line.resize(start + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(line.data() + start, line.size() - start, format, arguments);
    line.back() = '\n';
    writeToStderr(line);
}

/// The bytes of the character of UTF-8 that begins at `at`: 1 for ASCII, 0 where no whole character, written in its
/// shortest form, begins there.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(at);
    if (lead < 0x80)
        return 1;
    // The range of the second byte for each lead byte excludes overlong forms, surrogates and numbers past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (at + length > text.size() || byteAt(at + 1) < low || byteAt(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byteAt(at + i) < 0x80 || byteAt(at + i) > 0xbf)
            return 0;
    return length;
}

/// The number of the character of UTF-8 of `length` bytes, 2 to 4, that begins at `at`.
char32_t codePoint(std::string_view text, std::size_t at, std::size_t length) {
    const auto byteAt = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + i])); };
    char32_t number = byteAt(0) & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i)
        number = number << 6 | (byteAt(i) & 0x3f);
    return number;
}

/// Whether a terminal acts on the character where it shows it: a C1 control, U+0080 to U+009F, moves its cursor as ESC
/// does, and a bidirectional control (the marks and the embeddings, overrides and isolates) reorders the rest of the
/// line, so that what follows it reads as something else.
bool actsOnTheTerminal(char32_t character) {
    return (character >= 0x80 && character <= 0x9f) || character == 0x61c || character == 0x200e ||
           character == 0x200f || (character >= 0x202a && character <= 0x202e) ||
           (character >= 0x2066 && character <= 0x2069);
}

/// What becomes of a quote and a backslash: escaped in a name, so that the quotes around it are its only ones, or left
/// in a text that brings its own.
enum class Quotes { Escaped, AsTheyStand };

/// Appends `text` to `shown`, each control character and each byte that begins no character written as C writes it.
void appendEscaped(std::string& shown, std::string_view text, Quotes quotes) {
    const auto escaped = [&](unsigned char byte) {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02x", byte);
        shown += code;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char character = text[at];
        const auto byte = static_cast<unsigned char>(character);
        if (const std::size_t length = utf8Length(text, at); length > 1) {
            const bool isControl = actsOnTheTerminal(codePoint(text, at, length));
            for (const char part : text.substr(at, length)) {
                if (isControl)
                    escaped(static_cast<unsigned char>(part));
                else
                    shown += part;
            }
            at += length;
            continue;
        }
        ++at;
        if (quotes == Quotes::Escaped && (character == '"' || character == '\\')) {
            shown += '\\';
            shown += character;
        } else if (character == '\n') {
            shown += "\\n";
        } else if (character == '\t') {
            shown += "\\t";
        } else if (character == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Controls, and bytes that begin no character: a terminal may take one as a C1 control of its own.
            escaped(byte);
        } else {
            shown += character;
        }
    }
}

} // namespace

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

void log(const char* format, ...) {
    if (!isVerbose) {
        return;
    }
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(timePrefix(), format, arguments);
    va_end(arguments);
}

std::string quotedName(std::string_view name) {
    std::string shown = "\"";
    appendEscaped(shown, name, Quotes::Escaped);
    return shown + '"';
}

std::string escapedText(std::string_view text) {
    std::string shown;
    appendEscaped(shown, text, Quotes::AsTheyStand);
    return shown;
}

std::string_view cutAtCharacter(std::string_view text, std::size_t longest) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + std::max<std::size_t>(utf8Length(text, end), 1);
        if (next > longest)
            break;
        end = next;
    }
    return text.substr(0, end);
}

void warn(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine({}, format, arguments);
    va_end(arguments);
}

} // namespace engine
