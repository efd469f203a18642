// Tags, wrapping, alignment and fitting of text.
#include <gmock/gmock.h>

#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "support/test_app.h"

namespace engine {
namespace {

// Runs strings with tags, line breaks and odd bytes through LayOutText and checks the characters,
// sizes and lines that come out. Set lays a string out in a box and returns the result, which
// Shown flattens into one string for comparison. The last test goes through a TextMesh, whose
// measures must follow each change.
class TextTest : public testing::Test {
protected:
    static TextInfo Set(std::string_view text, TextStyle style = {}, Vec2 size = {2000, 2000}) {
        TextInfo info;
        LayOutText(text, style, {{0, 0}, size}, info);
        return info;
    }
    // The visible characters, with a bar between lines.
    static std::u32string Shown(const TextInfo& info) {
        std::u32string shown;
        int line = 0;
        for (const CharacterInfo& c : info.characters) {
            // Catches up one line at a time, so an empty line leaves two bars: "b\n\nc" reads
            // "b||c".
            for (; line < c.line; ++line) shown += '|';
            if (c.isVisible) shown += c.character;
        }
        return shown;
    }

    test::TestApp app;
};

TEST_F(TextTest, OnlyWellFormedTagsDisappear) {
    const std::pair<const char*, std::u32string> cases[] = {
        {"<b>a</b><i>b</i><color=red>c</color><size=50%>d</size>", U"abcd"},
        {"a<br>b\n\nc", U"a|b||c"},
        {"</b></color>a", U"a"},
        {"1<2<b>3", U"1<23"},
        {"<u><color=#12><size=x><b", U"<u><color=#12><size=x><b"},
        {"<sprite name=../x>", U"<spritename=../x>"},
        {"é∞\xFF\xE2\x88", U"é∞\uFFFD\uFFFD"},
    };
    // A tag that is unknown, malformed or unclosed stays as text. The stray byte FF and the
    // cut-off pair E2 88 give one replacement character each.
    for (const auto& [text, expected] : cases) EXPECT_EQ(Shown(Set(text)), expected) << text;
    EXPECT_EQ(Shown(Set("<b>a</b>", {.richText = false})), U"<b>a</b>");
}

TEST_F(TextTest, TagsNest) {
    RegisterTextSprite("Gem", Sprite::FromSvg("gem", "<svg width='20' height='10'/>"));
    // The size tag opens inside blue and closes after it, so colours and sizes must be tracked
    // apart: "c" is red again but still 36 + 4 = 40.
    const auto c = Set("<color=#FF000080>a<color=blue><size=+4>b</color>c</size></color>d<sprite name=Gem>").characters;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].color, Color::Red.WithAlpha(128 / 255.f));
    EXPECT_EQ(c[1].color, Color::Blue);
    EXPECT_EQ(c[2].color, c[0].color);
    EXPECT_EQ(c[3].color, std::nullopt);
    EXPECT_EQ(c[2].size, 40);
    EXPECT_EQ(c[3].size, 36);
    EXPECT_GT(c[4].advance, 2 * 36);
}

TEST_F(TextTest, LinesBreakAtSpacesAndInsideAWordOnlyWhenItIsTooLong) {
    // The measured width is the tightest room that still holds both words on one line.
    const float width = Set("one two").size.x;
    EXPECT_EQ(Shown(Set("one two one", {}, {width, 0})), U"onetwo|one");
    EXPECT_EQ(Shown(Set("one two one", {.wrap = false}, {width, 0})), U"onetwoone");
    EXPECT_EQ(Shown(Set("abc", {}, {0, 0})), U"a|b|c");
}

TEST_F(TextTest, AlignmentPutsTheBlockAgainstItsSides) {
    const Vec2 room{300, 200};
    const auto first = Set("Hi", {.alignment = TextAlignment::TopLeft}, room).characters.front();
    EXPECT_LT(Distance(first.origin, {0, 200 - 36 * kFontAscent}), 0.01f);
    const auto last = Set("Hi\nyo ", {.alignment = TextAlignment::BottomRight}, room).characters.back();
    // The last character is the closing space, and its origin lies on the right side at 300.
    EXPECT_LT(Distance(last.origin, {300, 36 * kFontDescent}), 0.01f) << "a closing space hangs outside";
}

TEST_F(TextTest, TextShrinksNoMoreThanItMust) {
    const TextStyle style{.fontSize = 80, .minFontSize = 20};
    EXPECT_EQ(Set("Go", style, {300, 200}).fontSize, 80);
    const TextInfo word = Set("Congratulations", style, {300, 400});
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_THAT(word.size.x, testing::AllOf(testing::Gt(295), testing::Lt(300.5f)));
    // Nothing fits 10 × 10, so the size stops at its minimum.
    EXPECT_EQ(Set("Congratulations", style, {10, 10}).fontSize, 20);
}

TEST_F(TextTest, PairsAreKernedAndUnknownCharactersStillShow) {
    EXPECT_LT(Set("AV").size.x, Set("A").size.x + Set("V").size.x - 0.5f);
    EXPECT_EQ(Set("\U0010FFFD").size, Set("?").size);
    EXPECT_NE(Set("Ж").size, Set("?").size);
}

TEST_F(TextTest, CachedSizesFollowTheText) {
    const auto text = SceneObject::Create("Text").AddComponent<TextMesh>();
    text->SetWrap(true);
    text->SetText("one two");
    const float width = text->PreferredWidth();
    const float height = text->PreferredHeight(width);
    // One unit less than the preferred width forces a second line.
    EXPECT_FLOAT_EQ(text->PreferredHeight(width - 1), 2 * height);
    text->SetFontSize(2 * text->FontSize());
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 2 * width);

    EXPECT_GT(text->Info().lineCount, 1);
    text->Object().SetSize({100, 1});
    EXPECT_EQ(text->Info().lineCount, 1);
}

}  // namespace
}  // namespace engine
