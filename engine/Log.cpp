#include "engine/Log.h"

#include "engine/MutedStderr.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

bool isVerbose = false;

[[gnu::format(printf, 1, 0)]] void writeLine(const char* format, std::va_list arguments) {
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0)
        return;
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(line.data(), line.size(), format, arguments);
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
    writeLine(format, arguments);
    va_end(arguments);
}

void warn(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

} // namespace engine
