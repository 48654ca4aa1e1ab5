#include "engine/Log.h"

#include "engine/MutedStderr.h"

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
    for (const char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            shown += '\\';
            shown += character;
        } else if (character == '\n') {
            shown += "\\n";
        } else if (character == '\t') {
            shown += "\\t";
        } else if (character == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            shown += code;
        } else {
            shown += character;
        }
    }
    return shown + '"';
}

void warn(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine({}, format, arguments);
    va_end(arguments);
}

} // namespace engine
