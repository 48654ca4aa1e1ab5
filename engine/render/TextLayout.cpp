// Breaks a label's text into lines, aligned as its style asks, and places each character in shares of the font size, so
// that text lays out alike whatever the screen's resolution.

#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

using Line = std::u32string_view;

std::u32string decode(std::string_view utf8) {
    std::u32string codes;
    for (const char character : utf8) {
        const auto byte = static_cast<std::uint8_t>(character);
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7f >> leadingOnes);
        if (leadingOnes == 1 && !codes.empty())
            codes.back() = codes.back() << 6 | bits;
        else
            codes.push_back(bits);
    }
    return codes;
}

float advanceAt(Line line, std::size_t index, Font& font) {
    return font.advance(line[index], index + 1 < line.size() ? line[index + 1] : 0);
}

/// As a share of the font size.
float widthOf(Line line, Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        width += advanceAt(line, i, font);
    return width;
}

/// The length of the first line of a paragraph. A word that is too long for a line gets one of its own.
std::size_t firstLineLength(Line paragraph, const TextStyle& style, Font& font) {
    if (style.wrapWidth <= 0)
        return paragraph.size();
    const auto wordEnd = [&](std::size_t from) { return std::min(paragraph.find(U' ', from), paragraph.size()); };
    std::size_t length = wordEnd(0);
    while (length < paragraph.size()) {
        const std::size_t longer = wordEnd(length + 1);
        if (widthOf(paragraph.substr(0, longer), font) * style.size > style.wrapWidth)
            break;
        length = longer;
    }
    return length;
}

std::vector<Line> breakLines(Line text, const TextStyle& style, Font& font) {
    std::vector<Line> lines;
    while (true) {
        const std::size_t length = firstLineLength(text.substr(0, text.find(U'\n')), style, font);
        lines.push_back(text.substr(0, length));
        if (length == text.size())
            return lines;
        text.remove_prefix(length + 1);
    }
}

float indent(TextAlign align, float slack) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? slack / 2 : slack;
}

} // namespace

TextLayout TextLayout::of(std::string_view utf8, const TextStyle& style, Font& font) {
    const std::u32string text = decode(utf8);
    const std::vector<Line> lines = breakLines(text, style, font);
    const float lineHeight = font.lineHeight() * style.size;

    TextLayout layout;
    layout.size.height = lineHeight * static_cast<float>(lines.size());
    for (const Line line : lines)
        layout.size.width = std::max(layout.size.width, widthOf(line, font) * style.size);

    float baseline = layout.size.height - font.ascent() * style.size;
    for (const Line line : lines) {
        float x = indent(style.align, layout.size.width - widthOf(line, font) * style.size);
        for (std::size_t i = 0; i < line.size(); ++i) {
            layout.characters.push_back({line[i], {x, baseline}});
            x += advanceAt(line, i, font) * style.size;
        }
        baseline -= lineHeight;
    }
    return layout;
}

} // namespace engine
