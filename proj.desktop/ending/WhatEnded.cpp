// The one line that says why the game ended: memory that ran out said as such, with what the game was doing.

#include "WhatEnded.h"

#include "NoRoom.h"

#include <new>
#include <system_error>

namespace desktop {

std::string whatEnded(const std::exception& error, const std::string& doing) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return whatEnded(cause, doing + ", " + error.what());
    }
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (system && system->code() == std::errc::resource_unavailable_try_again)
        return "Quorvane ran out of memory while " + doing + ": no thread could be started (" + error.what() + ").";
    if (dynamic_cast<const NoRoom*>(&error))
        return "Quorvane ran out of memory while " + doing + ": " + error.what() + ".";
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "Quorvane ran out of memory while " + doing + ".";
    return error.what();
}

} // namespace desktop
