#pragma once

#include <exception>
#include <string>

namespace desktop {

/// The line that says why the game ended, `doing` what ("playing"). Memory that ran out, found too little beforehand
/// (`NoRoom`), or a thread that could not be started for want of it, is said as such with what the game was doing, and
/// with each step beneath that which said what it was (`std::throw_with_nested`); anything else says what it says.
std::string whatEnded(const std::exception& error, const std::string& doing);

} // namespace desktop
