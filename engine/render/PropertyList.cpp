// Reads the XML property lists that hold sprite sheets' frames and particle definitions, refusing what nests too deep
// or is too large to be one of ours.

#include "engine/render/PropertyList.h"

#include "engine/storage/File.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

using nlohmann::json;

/// Ours nest four deep. Reading costs stack at each level, in the parser and here, so a list that nests deeper than
/// this is taken for damage.
constexpr int deepestNesting = 32;
/// Our frame lists and particle definitions take a few tens of kilobytes.
constexpr std::size_t largestPropertyList = 4 * 1024 * 1024;

/// How deep the elements of an XML text nest, at most. Comments, character data and declarations hold none.
int nestingOf(std::string_view text) {
    const auto past = [&](std::size_t from, std::string_view end) {
        const std::size_t found = text.find(end, from);
        return found == std::string_view::npos ? text.size() : found + end.size();
    };
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
        const std::string_view tag = text.substr(at);
        if (tag.starts_with("<!--")) {
            at = past(at, "-->");
        } else if (tag.starts_with("<![CDATA[")) {
            at = past(at, "]]>");
        } else if (tag.starts_with("<!") || tag.starts_with("<?")) {
            at = past(at, ">");
        } else if (tag.starts_with("</")) {
            --depth;
            at = past(at, ">");
        } else {
            // A quoted attribute may hold "/>" or ">".
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '>')
                end = text[end] == '"' || text[end] == '\'' ? past(end + 1, text.substr(end, 1)) : end + 1;
            if (text[end - 1] != '/')
                deepest = std::max(deepest, ++depth);
            at = end;
        }
    }
    return deepest;
}

template <class T>
using Malloced = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

template <class T>
T valueOf(plist_t node, void (*getter)(plist_t, T*)) {
    T value{};
    getter(node, &value);
    return value;
}

json convert(plist_t node);

json convertDictionary(plist_t node) {
    json object = json::object();
    const Malloced<void> iterator(valueOf(node, plist_dict_new_iter));
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iterator.get(), &key, &value);
        const Malloced<char> ownedKey(key);
        if (!value)
            return object;
        object[key] = convert(value);
    }
}

json convert(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) != 0;
    case PLIST_UINT: // negative numbers come as their two's complement
        return static_cast<std::int64_t>(valueOf(node, plist_get_uint_val));
    case PLIST_REAL: return valueOf(node, plist_get_real_val);
    case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
    case PLIST_DICT: return convertDictionary(node);
    case PLIST_ARRAY: {
        json array = json::array();
        for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
            array.push_back(convert(plist_array_get_item(node, i)));
        return array;
    }
    default: return nullptr;
    }
}

} // namespace

json readPropertyList(const std::filesystem::path& file) {
    std::string text;
    try {
        text = File(file, File::Mode::Read).readAll(largestPropertyList);
    } catch (const std::system_error&) {
        return nullptr;
    }
    if (nestingOf(text) > deepestNesting)
        return nullptr;

    plist_t root = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    return convert(root);
}

} // namespace engine
