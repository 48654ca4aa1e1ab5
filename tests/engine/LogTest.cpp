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
    };
    for (const Case& fixture : cases)
        EXPECT_EQ(quotedName(fixture.name), fixture.shown) << fixture.shown;
}

} // namespace
} // namespace engine
