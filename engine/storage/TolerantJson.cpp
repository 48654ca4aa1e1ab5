// Reads a save's JSON as the library would, but keeps each value's text as written and takes a number past a double
// rather than refusing the file, so that a later version's keys go back as they came.

#include "engine/storage/TolerantJson.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine::tolerantJson {
namespace {

/// A number too large for a double is refused by the parser, and the whole file with it. Where the file writes one,
/// the parser is given this in its place: the largest number that there is, written as no writer of numbers writes it.
constexpr std::string_view largestNumber = "17976931348623157e292";

/// Whether `token` is a number as JSON writes one.
bool isJsonNumber(std::string_view token) {
    const auto digits = [&](std::size_t at) {
        std::size_t end = at;
        while (end < token.size() && token[end] >= '0' && token[end] <= '9')
            ++end;
        return end;
    };
    std::size_t at = !token.empty() && token[0] == '-' ? 1 : 0;
    const std::size_t whole = digits(at);
    if (whole == at || (token[at] == '0' && whole > at + 1))
        return false;
    at = whole;
    if (at < token.size() && token[at] == '.') {
        if (digits(at + 1) == at + 1)
            return false;
        at = digits(at + 1);
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (digits(at) == at)
            return false;
        at = digits(at);
    }
    return at == token.size();
}

/// Puts `largestNumber`, of the same sign, in the place of each number that no double holds, outside strings.
std::string readable(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    const auto isPartOfNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    bool inString = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (inString || c == '"' || !(c == '-' || (c >= '0' && c <= '9'))) {
            result += c;
            ++at;
            if (inString && c == '\\' && at < bytes.size())
                result += bytes[at++];
            else if (c == '"')
                inString = !inString;
            continue;
        }
        std::size_t end = at + 1;
        while (end < bytes.size() && isPartOfNumber(bytes[end]))
            ++end;
        const std::string token(bytes.substr(at, end - at));
        at = end;
        if (isJsonNumber(token) && std::isinf(std::strtod(token.c_str(), nullptr))) {
            result += token[0] == '-' ? "-" : "";
            result += largestNumber;
        } else {
            result += token;
        }
    }
    return result;
}

/// Builds the file's JSON as the library does, but gives up on a value nested deeper than `deepest`.
class Reader {
public:
    using Json = nlohmann::json;

    Reader(Json& result, int deepest) : dom_(result, /*allow_exceptions_=*/false), deepest_(deepest) {}

    // The library's names for what it reads.
    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) { return dom_.number_float(value, text); }
    bool string(std::string& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool key(std::string& name) { return dom_.key(name); }
    // The file's own object is one level more than what a value holds.
    bool start_object(std::size_t elements) { return ++depth_ <= deepest_ + 1 && dom_.start_object(elements); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t elements) { return ++depth_ <= deepest_ + 1 && dom_.start_array(elements); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        return dom_.parse_error(position, token, error);
    }
    // NOLINTEND(readability-identifier-naming)

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int deepest_;
    int depth_ = 0;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Where the string that begins with the quote at `at` ends, past its closing quote.
std::size_t stringEnd(std::string_view text, std::size_t at) {
    for (++at; at < text.size() && text[at] != '"'; ++at)
        if (text[at] == '\\')
            ++at;
    return at + 1;
}

/// The text of each value directly under a key of the object that `text`, which the library has read whole, writes.
std::map<std::string, std::string> valuesAsWritten(std::string_view text) {
    std::map<std::string, std::string> written;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at]))
            ++at;
    };
    if (text.starts_with("\xef\xbb\xbf")) // a mark of UTF-8, which the library passes over
        at = 3;
    skipBlanks();
    ++at; // {
    for (;;) {
        skipBlanks();
        if (at >= text.size() || text[at] != '"')
            return written; // }
        const std::size_t keyEnd = stringEnd(text, at);
        std::string key = nlohmann::json::parse(text.substr(at, keyEnd - at)).get<std::string>();
        at = keyEnd;
        skipBlanks();
        ++at; // :
        skipBlanks();
        const std::size_t start = at;
        int depth = 0;
        while (at < text.size() && (depth > 0 || (text[at] != ',' && text[at] != '}'))) {
            const char c = text[at];
            if (c == '"') {
                at = stringEnd(text, at);
                continue;
            }
            depth += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
            ++at;
        }
        std::size_t end = at;
        while (end > start && isBlank(text[end - 1]))
            --end;
        // A key written twice holds its last value, as the library reads it.
        written[std::move(key)] = text.substr(start, end - start);
        ++at; // , or }
    }
}

} // namespace

std::optional<Object> readObject(std::string_view bytes, int deepest) {
    Object result;
    Reader reader(result.values, deepest);
    if (!nlohmann::json::sax_parse(readable(bytes), &reader) || !result.values.is_object())
        return std::nullopt;
    result.written = valuesAsWritten(bytes);
    return result;
}

nlohmann::json parsed(std::string_view text) {
    return nlohmann::json::parse(readable(text));
}

std::string inOneLine(std::string_view text) {
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            const std::size_t end = std::min(stringEnd(text, at), text.size());
            line += text.substr(at, end - at);
            at = end;
        } else {
            if (!isBlank(text[at]))
                line += text[at];
            ++at;
        }
    }
    return line;
}

} // namespace engine::tolerantJson
