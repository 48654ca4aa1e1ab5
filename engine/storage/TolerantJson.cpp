#include "engine/storage/TolerantJson.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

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

/// JSON text that the parser can read whole, and the numbers past a double that it held, in their order.
struct Readable {
    std::string text;
    std::vector<std::string> tooLarge;
};

/// Puts `largestNumber`, of the same sign, in the place of each number that no double holds, outside strings.
Readable readable(std::string_view bytes) {
    Readable result;
    result.text.reserve(bytes.size());
    const auto isPartOfNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    bool inString = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (inString || c == '"' || !(c == '-' || (c >= '0' && c <= '9'))) {
            result.text += c;
            ++at;
            if (inString && c == '\\' && at < bytes.size())
                result.text += bytes[at++];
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
            result.text += token[0] == '-' ? "-" : "";
            result.text += largestNumber;
            result.tooLarge.push_back(token);
        } else {
            result.text += token;
        }
    }
    return result;
}

/// Builds the file's JSON as the library does, but keeps the text of each number directly under a key as the file
/// writes it, which the library's own text of it may not be ("1e300" is "1e+300" to it), and gives up on a value
/// nested deeper than ours.
class Reader {
public:
    using Json = nlohmann::json;

    /// `tooLarge` are the numbers that `readable` put `largestNumber` in place of.
    Reader(Json& result, std::vector<std::string> tooLarge, int deepest)
        : dom_(result, /*allow_exceptions_=*/false), tooLarge_(std::move(tooLarge)), deepest_(deepest) {}

    /// The value under a key of the file's object, as the file writes it.
    std::string written(const std::string& key, const Json& value) const {
        const auto text = numbers_.find(key);
        return value.is_number_float() && text != numbers_.end() ? text->second : value.dump();
    }

    // The library's names for what it reads.
    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        const bool standsIn =
            text.ends_with(largestNumber) && text.size() <= largestNumber.size() + 1 && written_ < tooLarge_.size();
        const std::string& asWritten = standsIn ? tooLarge_[written_++] : text;
        if (depth_ == 1)
            numbers_[key_] = asWritten;
        return dom_.number_float(value, text);
    }
    bool string(std::string& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool key(std::string& name) {
        if (depth_ == 1)
            key_ = name;
        return dom_.key(name);
    }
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
    std::vector<std::string> tooLarge_;
    std::size_t written_ = 0; ///< Of `tooLarge_`, those met so far.
    int deepest_;
    int depth_ = 0;
    std::string key_;
    std::map<std::string, std::string> numbers_;
};

} // namespace

std::optional<Object> readObject(std::string_view bytes, int deepest) {
    Object result;
    Readable whole = readable(bytes);
    Reader reader(result.values, std::move(whole.tooLarge), deepest);
    if (!nlohmann::json::sax_parse(whole.text, &reader) || !result.values.is_object())
        return std::nullopt;
    for (const auto& [key, value] : result.values.items())
        result.written[key] = reader.written(key, value);
    return result;
}

nlohmann::json parsed(std::string_view text) {
    return nlohmann::json::parse(readable(text).text);
}

} // namespace engine::tolerantJson
