// Searching, editing, classifying and scanning text.
#include <gmock/gmock.h>

#include <filesystem>

#include "scoped_culture.h"
#include "support/test_app.h"
#include "util/text/string_builder_extension.h"
#include "util/text/string_classify.h"
#include "util/text/string_edit.h"
#include "util/text/string_format.h"
#include "util/text/string_path.h"
#include "util/text/string_scanners.h"
#include "util/text/string_search.h"

namespace Varnholt::Framework::StringExtension {
namespace {

using testing::ElementsAre;

// The values are separate bits, so several sides can be given together in one text.
enum class Side { Left = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(Side, Left, Right)

TEST(StringSearch, CaseRules) {
    // Case is folded beyond ASCII, so Ä equals ä. The character version looks at the first
    // character only, which is why empty text throws below.
    EXPECT_TRUE(Matches(u"Äpfel", u'ä', true));
    // The final false means different things by overload: for a character it keeps case, for a
    // text it ignores it.
    EXPECT_FALSE(Contains(u"Hello", u'L', false));
    EXPECT_TRUE(Contains(u"hello", u"LL", false));
    // MatchesAny ignores case for texts but not for characters; Is compares exactly.
    EXPECT_TRUE(MatchesAny(u"Yes", {u"no", u"YES"}));
    EXPECT_FALSE(MatchesAny(u"Yes", {u'y'}));
    EXPECT_FALSE(Is(u"Yes", {u"YES"}));
    // StartsWith and StartsAs differ on empty input: the empty prefix of an empty text counts for
    // the first and not for the second.
    EXPECT_TRUE(StartsWith(u"", {u""}));
    EXPECT_FALSE(StartsAs(u"", {u""}));
    // The match that lies earliest in the text wins, and at the same position the token listed
    // first. ON and one both match at 0, and the token is returned as it was given.
    EXPECT_EQ(FindFirst(u"one two", {u"two", u"ON", u"one"}), u"ON");
    EXPECT_THROW(Matches(u"", u'a', true), std::out_of_range);
}

TEST(StringSearch, PositionsCountUtf16Units) {
    // The emoji takes two UTF-16 units, so x is at 3 and not at 2.
    EXPECT_EQ(IndexOf(ToUtf16("é😀x"), u'x', false), 3);
    EXPECT_EQ(IndexOf(u"abcabc", u'B', 2, true), 4);
    // The 2 asks for the second match: bc stands at 1 and at 4.
    EXPECT_EQ(IndexOf(u"abcabc", u"bc", 0, 2, false), 4);
    EXPECT_EQ(LastIndexOf(u"abcabc", u'b', 3, false), 1);
    // Searching back from 4, the whole match has to fit by that position. The bc at 4 would reach
    // to 5, so the one at 1 is found.
    EXPECT_EQ(LastIndexOf(u"abcabc", u"bc", 4, false), 1);
    // Here the 2 counts from the end: the a at 3 is the first match, the one at 0 the second.
    EXPECT_EQ(LastIndexOf(u"abcabc", u'a', 5, 2, false), 0);
    EXPECT_EQ(LastIndexOf(u"", u'a', false), -1);
    EXPECT_THROW(IndexOf(u"abc", u'a', 4, false), std::out_of_range);
}

TEST(StringEdit, ReplaceLeavesTheRestAlone) {
    // Search text and replacement are taken literally. The backslashes and the $1 would have a
    // special meaning in a regular expression.
    EXPECT_EQ(Replace(uR"(C:\new\Temp)", u"temp", uR"($1\t)", true), uR"(C:\new\$1\t)");
    // Inserted text is not searched again; otherwise this replacement would have no end.
    EXPECT_EQ(Replace(u"aaa", u"a", u"aa", false), u"aaaaaa");
    EXPECT_EQ(Replace(u"abcB", u'b', u'x', true), u"axcx");
    EXPECT_EQ(ReplaceFirst(u"abcb", u'b', u'x', false), u"axcb");
    // An empty token is skipped, here and in Trim; it would match everywhere and remove nothing.
    EXPECT_EQ(RemoveLast(u"abcab", {u"AB", u""}), u"abc");
    EXPECT_EQ(Trim(u"xXyabcyx", {u"x", u"", u"y"}), u"abc");
    // Each character gets one turn in the given order. The text does not start with x at its turn,
    // then y is removed, and the x now in front stays.
    EXPECT_EQ(TrimAll(u"yxabc", {u'x', u'y'}), u"xabc");
}

TEST(StringEdit, SlicesAndPieces) {
    EXPECT_EQ(Cut(u"abcde", 1, 3), u"bcd");
    EXPECT_EQ(TakeRight(SkipLast(u"abcde"), 2), u"cd");
    EXPECT_THROW(TakeLeft(u"abc", 4), std::out_of_range);
    EXPECT_THROW(SkipLeft(u"abc", -1), std::out_of_range);
    EXPECT_THAT(Split(u"a,,b,", u","), ElementsAre(u"a", u"", u"b", u""));
    EXPECT_THAT(SplitFirst(u"a=b=c", u"="), ElementsAre(u"a", u"b=c"));
    // A carriage return with a line feed is one break. The backslash and n that follow are two
    // ordinary characters.
    EXPECT_THAT(GetLines(u"a\r\nb\\n"), ElementsAre(u"a", u"b\\n"));
    // Without a separator the whole text comes back whatever the index. Once there is a separator,
    // the index must be within the parts.
    EXPECT_EQ(TrySplit(u"abc", u',', 5), u"abc");
    EXPECT_THROW(TrySplit(u"a,b", u',', 2), std::out_of_range);
    // The separator follows each character, the last one included.
    EXPECT_EQ(Implode(u"abc", u"-"), u"a-b-c-");
}

TEST(StringFormat, Conversions) {
    const ScopedCulture culture("en_US");
    const Text inWorkingFolder = ToUtf16((std::filesystem::current_path() / "art").string());
    // ToLetterSequence raises a single letter at the end and otherwise adds B, treating the plain
    // name as the first of its row. Condense shortens runs of the same blank, so a space followed
    // by a tab stays. A dot in a folder name does not start a file extension.
    const struct {
        Text (*convert)(TextView);
        TextView input, expected;
    } cases[] = {
        {ToTitleCase, u"playerScore", u"Player Score"},
        {ToTitleCase, u"model3D isn't ÉÉ big-one", u"Model3D Isn't ÉÉ Big-One"},
        {ToPascalCase, u"player score", u"PlayerScore"},
        {ToCamelCase, u"Player Score", u"playerScore"},
        {ToLetterSequence, u"Item a", u"Item B"},
        {ToLetterSequence, u"Item B", u"Item C"},
        {ToLetterSequence, u"Item", u"Item B"},
        {Pack, u"{ 'a':\t[1] }\r\n", u"a:1"},
        {Condense, u"a    b\t\t\tc \t", u"a b\tc \t"},
        {StripMarkup, u"<b>a</b> <\n>", u"a <\n>"},
        {GetNumbers, u"a1 b2", u"12"},
        {GetLetters, u"a1 b2", u"a b"},
        {GetFilename, u"dir\\archive.tar.gz", u"archive.tar"},
        {GetFileExtension, u"dir/archive.tar.gz", u"gz"},
        {GetFileExtension, u"a.b/c", u""},
        {GetParentPath, u"a\\b/c/", u"a\\b/"},
        {GetParentPath, u"file.txt", u""},
        {GetPathTerm, u"/a/b/", u"b"},
        {GetRelativePath, inWorkingFolder, u"art/"},
        {GetRelativePath, u".\\new\\a.txt", u"new/a.txt"},
    };
    for (const auto& [convert, input, expected] : cases) EXPECT_EQ(ToUtf8(convert(input)), ToUtf8(expected));
}

TEST(StringPath, RelativeToTheRootFolderKeepsItsSeparators) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The root folder already ends in a separator. Cutting off the folder's length plus one more
    // for a separator would take the a of art.
    std::filesystem::current_path("/");
    EXPECT_EQ(GetRelativePath(u"/art/icons/a.svg"), u"art/icons/a.svg");
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(before);
}

TEST(StringFormat, FileSizes) {
    const ScopedCulture culture("en_US");
    // The unit changes at 1024, and at most one decimal is shown: 1280 / 1024 = 1.25 gives 1.2.
    // The smallest 64-bit number has no positive counterpart, so it can't simply be negated first.
    const std::pair<std::int64_t, TextView> cases[] = {{0, u"0 Bytes"},   {1023, u"1023 Bytes"}, {1280, u"1.2 KB"},
                                                       {-2048, u"-2 KB"}, {1048576, u"1 MB"},    {INT64_MIN, u"-8 EB"}};
    for (const auto& [size, expected] : cases) EXPECT_EQ(ToFileSize(size), expected);
}

TEST(StringFormat, DatesInBraces) {
    const test::TestApp app;
    const ScopedCulture culture("de_DE");
    // A lone d is the culture's short date, while dd is the day in two digits. Text in single
    // quotes is copied as it stands.
    EXPECT_EQ(ParseDates(u"Day {dd}, {d. MMMM 'ü' yyyy} {d}"), u"Day 05, 5. März ü 2026 5.3.2026");
    // Braces with spaces inside, a stray closing brace and an unclosed one are left as they are.
    EXPECT_EQ(ParseDates(u"} { dd } {MM} {dd"), u"} { dd } 03 {dd");
}

TEST(StringClassify, FollowsTheCulture) {
    const ScopedCulture culture("de_DE");
    EXPECT_TRUE(IsInt(u" +12 "));
    EXPECT_FALSE(IsInt(u"2147483648"));
    EXPECT_FALSE(IsInt(u""));
    // In this culture the dot groups thousands and the comma marks decimals. A value too small for
    // a float is still accepted, but 1e40, above the float limit of about 3.4e38, is not; IsNumber
    // allows it.
    EXPECT_TRUE(IsFloat(u"-1.000,5e-60"));
    EXPECT_FALSE(IsFloat(u"1e40"));
    EXPECT_TRUE(IsNumber(u"1e40"));
    EXPECT_EQ(ToFileSize(1536), u"1,5 KB");
}

TEST(StringClassify, Kinds) {
    EXPECT_TRUE(IsBool(u"TRUE"));
    EXPECT_TRUE(IsMD5(Text(32, u'F')));
    EXPECT_FALSE(IsMD5(Text(33, u'f')));
    EXPECT_TRUE(IsEnum<Side>(u"left, right", true));
    EXPECT_FALSE(IsEnum<Side>(u"left", false));
    // The leading dot is not taken for an extension; .json in the next path is.
    EXPECT_TRUE(IsFolderPath(u"./data"));
    EXPECT_FALSE(IsFolderPath(u"./data.json"));
}

TEST(StringScanners, SectionsBetweenTokens) {
    // The 2 picks the closing token that ends the section, so the cut runs on past the first
    // bracket. If the text has too few of them, as in the last Cut below, it throws.
    EXPECT_EQ(Cut(u"a[b]c]d", u"[", u"]", 0, true, 2), u"[b]c]");
    // Without a closing token the section runs to the end of the text; CutIgnore returns empty
    // text in that case.
    EXPECT_EQ(Cut(u"a[b", u"[", u"]"), u"[b");
    EXPECT_EQ(Parse(u"<a> < b >", u"<", u">", 1), u"b");
    EXPECT_THROW(Cut(u"a[b]", u"[", u"]", 0, true, 2), std::out_of_range);
    // The last two arguments pair up by position: ( with ) and | with |. Closing brackets inside
    // such a pair do not end the section, so neither the one after b nor the one between the bars
    // does.
    EXPECT_EQ(CutIgnore(u"f(a, (b), |)|) + 1", u"(", u")", u"(|", u")|"), u"(a, (b), |)|)");
    EXPECT_EQ(CutIgnore(u"f(a", u"(", u")", u"(", u")"), u"");
    // Commas within brackets or quotes do not split, and the comma at the end leaves an empty last
    // part.
    EXPECT_THAT(SplitIgnore(u"a,(b,c),',',", u",", u"('", u")'"), ElementsAre(u"a", u"(b,c)", u"','", u""));
}

TEST(StringScanners, NodeTree) {
    // The bracket between < and > is ignored and the one after the backslash is escaped, so the
    // outer node ends only after d. A node's value is its own text without its children, with the
    // marks kept; whole includes the children.
    const ParsedNode root = SplitNodes(uR"~(a(b(c)<)>\)d)e)~", u"(", u")", u"<", u">", u"\\");
    EXPECT_EQ(root.value, u"ae");
    EXPECT_EQ(root.whole, uR"~(a(b(c)<)>\)d)e)~");
    // Stops the test here on a mismatch, because the lines below index into the children.
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].value, uR"~(b<)>\)d)~");
    EXPECT_EQ(root.children[0].children.at(0).whole, u"c");
    EXPECT_EQ(SplitNodes(u"a(b", u"(", u")", u"", u"", u"").value, u"b");

    // Closing a node that was not opened is an error, and so is giving only one half of a pair of
    // tokens.
    EXPECT_THROW(SplitNodes(u"a)", u"(", u")", u"", u"", u""), std::invalid_argument);
    EXPECT_THROW(SplitNodes(u"a", u"", u")", u"", u"", u""), std::invalid_argument);
    EXPECT_THROW(SplitNodes(u"'a'", u"(", u")", u"'", u"", u""), std::invalid_argument);
}

TEST(StringBuilder, EditsInPlace) {
    namespace builder = StringBuilderExtension;
    Text buffer = u"cd";
    // The prepended pieces keep their given order, so ab ends up in front of cd.
    EXPECT_EQ(builder::Append(builder::Prepend(buffer, {u"a", u"b"}), {u"e", u"e"}), u"abcdee");
    // Cut takes the section out of the buffer and returns it: abcd loses cd, and ab is left for
    // the checks below.
    EXPECT_EQ(builder::Cut(builder::TrimRight(buffer, {u"E", u"e"}), 2, 2), u"cd");
    // The order of the tokens matters. The buffer is shorter than abc, which ends the check with
    // false before a is tried; listed first, a matches.
    EXPECT_FALSE(builder::StartsWith(buffer, {u"abc", u"a"}));
    EXPECT_TRUE(builder::StartsWith(buffer, {u"a", u"abc"}));
    EXPECT_THROW(builder::Shorten(buffer, 3), std::out_of_range);
    // With true the buffer is emptied once its text has been read. The ab also shows that the
    // failed Shorten changed nothing.
    EXPECT_EQ(builder::Get(buffer, true), u"ab");
    EXPECT_EQ(buffer, u"");
}

}  // namespace
}  // namespace Varnholt::Framework::StringExtension
