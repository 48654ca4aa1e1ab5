#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

bool isVerbose = false;

[[gnu::format(printf, 1, 0)]] void writeLine(const char* format, std::va_list arguments) {
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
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
