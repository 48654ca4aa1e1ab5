// How the game's lines show texts from outside: quoted, escaped and cut, so that none can move or split a line.

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A name is shown in one line, each byte that would move the terminal's cursor, hide or end the line written as C
// writes it, and every character that shows itself as it is.
TEST(LogTest, AQuotedNameShowsEveryByteThatCouldHideOrMoveTheLine) {
    struct Case {
        std::string_view name;
        std::string_view shown;
    };
    const Case cases[] = {
        {"saves", R"("saves")"},
        {R"(a "b" c\d)", R"("a \"b\" c\\d")"},
        {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
        {"\x1b[2Jx\x7f", R"("\x1b[2Jx\x7f")"},
        {std::string_view("a\0b", 3), R"("a\x00b")"},
        {"\xc2\x9b"
         "2J\xc2\x80\xc2\x9f",
         R"("\xc2\x9b2J\xc2\x80\xc2\x9f")"}, // C1 controls
        // Bidirectional controls, which turn the rest of the line round: the overrides, embeddings and their end, the
        // isolates and their end, and the marks.
        {"a\xe2\x80\xae"
         "b\xe2\x80\xaa"
         "c\xe2\x80\xac",
         R"("a\xe2\x80\xaeb\xe2\x80\xaac\xe2\x80\xac")"},
        {"\xe2\x81\xa6\xe2\x81\xa9", R"("\xe2\x81\xa6\xe2\x81\xa9")"},
        {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", R"("\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c")"},
        // What stands beside them shows itself: a zero-width joiner, a dash, a narrow no-break space, an Arabic letter.
        {"\xe2\x80\x8d\xe2\x80\x94\xe2\x80\xaf\xd8\xa8", "\"\xe2\x80\x8d\xe2\x80\x94\xe2\x80\xaf\xd8\xa8\""},
        {"caf\xc3\xa9 \xc2\xa0\xe2\x82\xac \xf0\x9f\x9a\x80", "\"caf\xc3\xa9 \xc2\xa0\xe2\x82\xac \xf0\x9f\x9a\x80\""},
        {"\x9b"
         "2J\xff\xfe",
         R"("\x9b2J\xff\xfe")"},                       // no lead byte
        {"\xc3", R"("\xc3")"},                         // cut short at the end
        {"\xc3(", R"("\xc3(")"},                       // cut short before another
        {"\xe2\x82", R"("\xe2\x82")"},                 // cut short in three
        {"\xc0\xaf", R"("\xc0\xaf")"},                 // an overlong "/"
        {"\xed\xa0\x80", R"("\xed\xa0\x80")"},         // a surrogate
        {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"}, // past U+10FFFF
        // Overlong forms of a C1 control, which a lenient terminal decodes as one, and leads of no character.
        {"\xe0\x82\x9b", R"("\xe0\x82\x9b")"},
        {"\xf0\x80\x82\x9b", R"("\xf0\x80\x82\x9b")"},
        {"\xf5\x80\x80\x80\xf7\xbf\xbf\xbf", R"("\xf5\x80\x80\x80\xf7\xbf\xbf\xbf")"},
    };
    for (const Case& fixture : cases)
        EXPECT_EQ(quotedName(fixture.name), fixture.shown) << fixture.shown;
}

// A value as a file writes it keeps its own quotes and escapes, and loses only what a terminal would act on.
TEST(LogTest, ATextFromOutsideKeepsItsQuotesAndLosesItsControls) {
    EXPECT_EQ(escapedText(R"("a \"b\"\\")"), R"("a \"b\"\\")");
    EXPECT_EQ(escapedText("\"\xc2\x9b"
                          "31mRED\x7f\"\n\x1b]0;x\a\xe0\x82\x9b\xe2\x81\xa7\xe2\x80\xad"),
              R"("\xc2\x9b31mRED\x7f"\n\x1b]0;x\x07\xe0\x82\x9b\xe2\x81\xa7\xe2\x80\xad)");
}

// A cut keeps whole characters, however many bytes each takes, and takes a byte that begins none as one of its own.
TEST(LogTest, ACutEndsAtACharactersBoundary) {
    struct Case {
        std::string_view text;
        std::size_t longest;
        std::string_view kept;
    };
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abc", 2, "ab"},
        {"ab\xc3\xa9", 3, "ab"},
        {"ab\xc3\xa9", 4, "ab\xc3\xa9"},
        {"a\xe2\x82\xac", 3, "a"},
        {"\xf0\x9f\x9a\x80", 3, ""},
        {"a\xff\xc3", 2, "a\xff"},         // no character, each byte its own
        {"a\xe0\x82\x9b", 3, "a\xe0\x82"}, // an overlong form is no character either
    };
    for (const Case& fixture : cases)
        EXPECT_EQ(cutAtCharacter(fixture.text, fixture.longest), fixture.kept)
            << quotedName(fixture.text) << " at " << fixture.longest;
}

} // namespace
} // namespace engine
