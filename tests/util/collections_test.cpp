// Functions on sequences, lists, arrays and dictionaries.
#include <gmock/gmock.h>

#include <list>

#include "util/collections/dictionary_extensions.h"

namespace Varnholt::Framework {
namespace {

namespace sequences = IEnumerableExtensions;
namespace lists = ListExtensions;
namespace arrays = ArrayExtension;
namespace dictionaries = IDictionaryExtension;
using Ints = std::vector<int>;
using Texts = std::vector<Text>;
using Scores = std::map<Text, int>;
using testing::ElementsAre;

// The description macro gives the enumerators run-time names, which lets lists::IndexOf find
// Tool::Axe in a list of texts by the name Axe.
enum class Tool { Saw, Axe };
BOOST_DESCRIBE_ENUM(Tool, Saw, Axe)

TEST(Sequences, Texts) {
    const Texts texts{u"abc", u"xBcx", u"bc"};
    // Filter with a star accepts abc, which merely contains the pattern. Without a star the text
    // has to equal the pattern, so abc drops out on the next line.
    EXPECT_THAT(sequences::Filter(texts, u"b*c"), ElementsAre(u"abc", u"bc"));
    EXPECT_THAT(sequences::Filter(texts, u"bc"), ElementsAre(u"bc"));
    // ContainsAny ignores case on texts and HasAny does not, so the same ABC is found by one and
    // missed by the other.
    EXPECT_TRUE(sequences::ContainsAny(texts, {u"ABC"}));
    EXPECT_FALSE(sequences::HasAny(texts, {u"ABC"}));
    EXPECT_EQ(sequences::Join({u"", u"a", u""}, u"-"), u"-a-");
    // The commas inside the elements stay, but those at the very end are stripped: a,,b,, becomes
    // a,,b.
    EXPECT_EQ(sequences::Display(Texts{u"a,", u"b,", u""}), u"[a,,b]");
    EXPECT_EQ(sequences::Display(Ints{}), u"[]");
    EXPECT_THAT(lists::GetContains(texts, u"bcX"), ElementsAre(u"xBcx"));

    testing::internal::CaptureStdout();
    // An empty optional still gets its bullet and line, with nothing after the space.
    sequences::Print(std::vector<std::optional<int>>{1, {}}, u'-');
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "- 1\n- \n");
}

TEST(Sequences, SetsAndPositions) {
    // A std::list has no index operator, so the calls below hold for sequences that can only be
    // walked. The repeated 2 shows which functions drop duplicates.
    const std::list numbers{1, 2, 2, 3};
    EXPECT_THAT(sequences::Unique(numbers), ElementsAre(1, 2, 3));
    // The difference goes both ways: 1 and 2 are only in the first sequence, 4 only in the second,
    // and each is reported once.
    EXPECT_THAT(sequences::Diff(numbers, {3, 4, 4}), ElementsAre(1, 2, 4));
    // The given values are counted, not the matches in the sequence: 1 is given twice and counts
    // twice, although numbers holds it once.
    EXPECT_TRUE(sequences::ContainsAmount(numbers, 2, {1, 1}));
    EXPECT_TRUE(sequences::HasAll(numbers, {}));
    EXPECT_FALSE(sequences::ContainsAny(numbers, {4}));
    // The comparison gets the sequence's element first and the given value second. Here 1 > 0 and
    // 3 > 2 hold; on the next line no element is greater than 3. With the arguments swapped, both
    // results would flip.
    EXPECT_TRUE(sequences::ContainsAll(numbers, Ints{0, 2}, std::greater()));
    EXPECT_FALSE(sequences::ContainsAny(numbers, Ints{3}, std::greater()));
    EXPECT_THAT(sequences::SkipRight(numbers, -1), ElementsAre(1, 2, 2, 3));
    EXPECT_THAT(sequences::TakeRight(numbers, 2), ElementsAre(2, 3));
    // Positions outside the sequence, here -1 and 7, are skipped without an error, and a repeated
    // position yields its element again.
    EXPECT_THAT(sequences::SelectMultiple(numbers, {3, -1, 7, 0, 3}), ElementsAre(3, 1, 3));
    EXPECT_THAT(sequences::Indexes(numbers, [](int n) { return n == 2; }), ElementsAre(1, 2));
    // SelectFor passes the positions 0 to 3 to the function, not the elements, which would give
    // -1, -2, -2, -3.
    EXPECT_THAT(sequences::SelectFor(numbers, std::negate()), ElementsAre(0, -1, -2, -3));
    EXPECT_THAT(sequences::Order(sequences::Unshift(sequences::ReverseOrder(numbers), 9)), ElementsAre(1, 2, 2, 3, 9));
    EXPECT_EQ(sequences::Average({30000, 30000}), 30000);
    EXPECT_TRUE(std::isnan(sequences::FirstOrNaN(std::vector<double>())));
    EXPECT_EQ(sequences::GetElementType(numbers), &TypeOf<int>());
    // The key type is plain Text here, whereas the value_type of a std::map has a const key.
    EXPECT_EQ(sequences::GetElementType(Scores()), (&TypeOf<std::pair<Text, int>>()));
}

TEST(Sequences, PairingStopsAtTheShorterOne) {
    Ints seen;
    // Writes the first argument as the tens digit, so the recorded numbers show the order in which
    // each function passes its pair.
    const auto record = [&](int a, int b) { seen.push_back(a * 10 + b); };
    // Map passes the second sequence's element first (7 and 1 give 71) and silently leaves out the
    // unpaired 3. Assign passes the first sequence's element first (1 and 7 give 17) and throws on
    // the unpaired 3, after the earlier pairs have already been handled.
    sequences::Map(Ints{1, 2, 3}, Ints{7, 8}, record);
    EXPECT_THROW(sequences::Assign(Ints{1, 2, 3}, Ints{7, 8}, record), std::out_of_range);
    EXPECT_THAT(seen, ElementsAre(71, 82, 17, 28));
}

TEST(Lists, Membership) {
    Ints list{2, 1, 2, 2};
    // Delete removes one occurrence, from the front, for each value given. Two 2s go, {2, 1, 2, 2}
    // becomes {1, 2}, and the list itself is changed for the steps below.
    EXPECT_THAT(lists::Delete(list, {2, 2}), ElementsAre(1, 2));
    // AddNew leaves {1, 2} as it is because 2 is present. AppendNew moves the present 1 to the
    // end, giving {2, 1}, and Toggle adds the absent 3.
    lists::AddNew(list, 2);
    lists::AppendNew(list, 1);
    lists::Toggle(list, 3);
    EXPECT_THAT(list, ElementsAre(2, 1, 3));
    // With true, Extend works on a copy: the 4 is no longer there in the next result.
    EXPECT_THAT(lists::Extend(list, {4}, true), ElementsAre(2, 1, 3, 4));
    // If a given value is present, OverwriteToggle only takes values away: 2 goes and 9 is not
    // added. If none is present, as with 7 on the next line, the given values replace the whole
    // list.
    EXPECT_THAT(lists::OverwriteToggle(list, {2, 9}), ElementsAre(1, 3));
    EXPECT_THAT(lists::OverwriteToggle(list, {7}), ElementsAre(7));
    // The list is both source and target, so Push has to cope with its source growing or moving
    // while it inserts.
    EXPECT_THAT(lists::Push(list, list), ElementsAre(7, 7));
    // A failed Find gives the type's default value, which can't be told from a found 0.
    EXPECT_EQ(lists::Find(list, 8), 0);
    EXPECT_EQ(lists::IndexOf(Texts{u"Saw", u"Axe"}, Tool::Axe), 1);
    EXPECT_EQ(arrays::IndexOf(std::vector<Tool>{Tool::Saw, Tool::Axe}, Tool::Axe), 1);
    using Named = std::pair<Text, int>;
    EXPECT_EQ(lists::Find(std::vector<Named>{{u"a", 1}, {u"b", 2}}, &Named::first, u"b").second, 2);
}

TEST(Lists, MoveTakesTheElementAtTheIndex) {
    Ints list{1, 2, 1};
    // Two elements are equal, so moving by value would pick the 1 at index 0 and change nothing.
    // Moving by index gives {1, 1, 2}.
    lists::Move(list, 2, 0);
    EXPECT_THAT(list, ElementsAre(1, 1, 2));
    EXPECT_THROW(lists::Move(list, 0, 3), std::out_of_range);
    EXPECT_THROW(lists::Move(list, -1, 0), std::out_of_range);
    EXPECT_THROW(lists::Set(list, -1, 0), std::out_of_range);
    EXPECT_THROW(lists::FromEnd(list, 0), std::out_of_range);
    // The rejected calls above must have changed nothing, so indexes have to be checked before the
    // first edit.
    EXPECT_THAT(list, ElementsAre(1, 1, 2));
}

TEST(Lists, NewElementsAreSeparateObjects) {
    std::vector<std::shared_ptr<int>> list;
    // Setting index 2 of an empty list grows it to three. The gap at 0 and 1 is filled with newly
    // made objects, a separate one for each place, since a shared one would let an edit of one
    // element show up in another.
    lists::Set(list, 2, nullptr);
    ASSERT_TRUE(list[0] && list[1]);
    EXPECT_NE(list[0], list[1]);
    EXPECT_EQ(lists::Resize(list, 1).size(), 1u);

    std::array<std::array<std::shared_ptr<int>, 2>, 2> grid;
    // Fill and Any both go down into nested arrays: the negation is applied to the pointers, not
    // to the inner arrays.
    EXPECT_FALSE(arrays::Any(arrays::Fill(grid), std::logical_not()));
    EXPECT_NE(grid[0][0], grid[1][1]);
}

TEST(Lists, DividingAndShuffling) {
    const Ints ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Ten does not divide by three, so the remainder goes to the front: sizes 4, 3 and 3.
    EXPECT_THAT(lists::DivideInto(ten, 3), ElementsAre(Ints{0, 1, 2, 3}, Ints{4, 5, 6}, Ints{7, 8, 9}));
    // 10 / 4 gives two lists; the two elements left over do not make a third.
    EXPECT_EQ(lists::DivideEvery(ten, 4).size(), 2u);
    // An empty list must be answered before the size is used as a divisor.
    EXPECT_THAT(lists::DivideEvery(Ints{}, 0), ElementsAre());
    EXPECT_THROW(lists::DivideEvery(ten, 11), std::out_of_range);
    EXPECT_THAT(lists::Shuffle(ten), testing::UnorderedElementsAreArray(ten));
    EXPECT_THROW(lists::TakeRandom(Ints{}), std::out_of_range);
}

TEST(Arrays, EditsMakeCopies) {
    const std::array array{2, 1, 2};
    EXPECT_THAT(arrays::Remove(array, 2), ElementsAre(1, 2));
    EXPECT_THAT(arrays::RemoveAll(array, 2), ElementsAre(1));
    // AddNew with a value that is present returns the elements unchanged. Without a value, as on
    // the next line, it appends a default element, here 0.
    EXPECT_THAT(arrays::AddNew(array, 1), ElementsAre(2, 1, 2));
    EXPECT_THAT(arrays::Prepend(arrays::AddNew(array), 5), ElementsAre(5, 2, 1, 2, 0));
    EXPECT_THAT(arrays::Append(arrays::Clear(array), 6), ElementsAre(6));
    EXPECT_THAT(arrays::Resize(array, 4), ElementsAre(2, 1, 2, 0));
    // A start equal to the length is a valid, empty range; one further throws.
    EXPECT_THAT(arrays::GetRange(array, 3), ElementsAre());
    EXPECT_THROW(arrays::GetRange(array, 4), std::out_of_range);
    // Flatten goes column by column: the first element of each row, then the second, and so on.
    EXPECT_THAT(arrays::Flatten(std::vector<Ints>{{1, 2, 3}, {4, 5, 6}}), ElementsAre(1, 4, 2, 5, 3, 6));
}

TEST(Dictionaries, DifferenceReportsOnlyChangedValueTypes) {
    // The result holds entries of the second dictionary that are new (d) or changed (b), with the
    // second one's values. Keys found only in the first, such as c, are not reported.
    EXPECT_EQ(dictionaries::Difference(Scores{{u"a", 1}, {u"b", 2}, {u"c", 3}}, {{u"a", 1}, {u"b", 5}, {u"d", 4}}),
              (Scores{{u"b", 5}, {u"d", 4}}));
    using Names = std::map<int, Text>;
    // Text does not count as a value type, so the change from a to b under key 1 is not reported,
    // while the new key 2 is.
    EXPECT_EQ(dictionaries::Difference(Names{{1, u"a"}}, {{1, u"b"}, {2, u"c"}}), (Names{{2, u"c"}}));
    using Optionals = std::map<int, std::optional<int>>;
    // Two empty optionals count as equal; going from empty to 7 is a change.
    EXPECT_EQ(dictionaries::Difference(Optionals{{1, {}}, {2, {}}}, {{1, {}}, {2, 7}}), (Optionals{{2, 7}}));
}

TEST(Dictionaries, ReadsAndEdits) {
    Scores scores{{u"Ann", 1}, {u"Bo", 0}};
    EXPECT_TRUE(dictionaries::ContainsKey(scores, u"ann", true));
    EXPECT_EQ(dictionaries::GetValueType(scores), TypeOf<int>());
    EXPECT_EQ(dictionaries::Get(scores, u"Cy", 9), 9);
    // An existing entry wins: the stored 1 is returned and the 9 is dropped.
    EXPECT_EQ(dictionaries::AddNew(scores, u"Ann", 9), 1);
    EXPECT_EQ(dictionaries::GetKey(scores, 0), u"Bo");
    EXPECT_EQ(dictionaries::FirstValue(scores), 1);
    EXPECT_EQ(dictionaries::AddPrefix(dictionaries::GetContains(scores, u"n"), u"x"), (Scores{{u"xAnn", 1}}));
    // Both entries are mapped to key 1. They are visited in key order, Ann before Bo, and the
    // later one replaces the earlier.
    EXPECT_THAT(dictionaries::Remap(
                    scores, [](auto&) { return 1; }, [](auto& entry) { return entry.first; }),
                ElementsAre(testing::Pair(1, u"Bo")));

    // There is one value for two keys. Ann is set to 5 before the missing value for Bo throws, and
    // the next line relies on that partial edit.
    EXPECT_THROW(dictionaries::SetValues(scores, {5}), std::out_of_range);
    EXPECT_EQ(dictionaries::RemoveDefault(scores), (Scores{{u"Ann", 5}}));
    EXPECT_EQ(dictionaries::Merge(scores, {{u"Ann", 2}, {u"Cy", 3}}), (Scores{{u"Ann", 2}, {u"Cy", 3}}));
    EXPECT_EQ(dictionaries::TryGet(dictionaries::DefaultValues(scores), u"Cy"), 0);
    EXPECT_EQ(dictionaries::GetKeyType(scores), TypeOf<Text>());
    EXPECT_TRUE(dictionaries::Exists(dictionaries::Copy(scores), [](auto& entry) { return entry.first == u"Cy"; }));
    EXPECT_TRUE(std::isnan(dictionaries::FirstOrNaN(std::map<int, float>())));

    std::map<Ints, int> byPath{{{1, 2}, 4}};
    // Sequence keys are compared by their elements and order: {1, 2} finds the stored 4, while {2,
    // 1} is a new key that gets the default 0.
    EXPECT_EQ(dictionaries::AddNewSequence(byPath, {1, 2}), 4);
    EXPECT_EQ(dictionaries::AddNewSequence(byPath, {2, 1}), 0);
    EXPECT_EQ(byPath.size(), 2u);
}

}  // namespace
}  // namespace Varnholt::Framework
