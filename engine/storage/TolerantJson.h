#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

/// A reader of JSON that takes what the library alone would refuse or rewrite: a number past what a double holds
/// reads as the largest one of its sign, rather than failing the whole text, and the text of each value under a key
/// of an object is kept as it is written, byte for byte, for a writer that has to write it back unchanged.
namespace engine::tolerantJson {

/// An object, as a file writes it.
struct Object {
    nlohmann::json values;
    /// Under each key, its value as the file writes it: "1E5", "7.00" and "[1e400, 2]" as they stand, blanks inside
    /// included, where the library would write "100000.0", "7.0" and "[1.7976931348623157e+308,2]".
    std::map<std::string, std::string> written;
};

/// The object that `bytes` write, or nothing where they write no object of JSON, or one with a value nested deeper
/// than `deepest`.
std::optional<Object> readObject(std::string_view bytes, int deepest);
/// A value that `readObject` gave as text, which may hold a number past a double. Throws nlohmann::json's errors.
nlohmann::json parsed(std::string_view text);
/// A value's text as written, without the blanks outside its strings, which may break it over lines.
std::string inOneLine(std::string_view text);

} // namespace engine::tolerantJson
