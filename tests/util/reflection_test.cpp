// Questions about run-time types and values.
#include <gmock/gmock.h>

#include <map>

#include "util/reflection/enum_extension.h"
#include "util/reflection/object_extensions.h"

namespace Varnholt::Framework {
namespace {

namespace types = TypeExtensions;
namespace objects = ObjectExtensions;
using Ints = std::vector<int>;
using Scores = std::map<std::string, int>;

enum class Corner { Top, Left, Right };
BOOST_DESCRIBE_ENUM(Corner, Top, Left, Right)

struct Animal {
    // The virtual destructor makes the type polymorphic, which is what lets the object's real type
    // be found through a reference to a base.
    virtual ~Animal() = default;
};
struct Swimmer {
    virtual ~Swimmer() = default;
    int depth = 3;
};
// Swimmer is the second base, so its part does not start at the otter's own address, and casts
// between the two must shift the pointer. Constructors lists the signatures by which an Otter can
// be made at run time; it has to be kept in step with the constructor below.
struct Otter : Animal, Swimmer {
    using Constructors = std::tuple<void(std::string)>;
    explicit Otter(std::string name) : name(std::move(name)) {}
    std::string name;
};
// The bases have to be listed here, because C++ itself offers no list of them at run time.
BOOST_DESCRIBE_STRUCT(Otter, (Animal, Swimmer), (name))

struct Hand : Ints {};
// Names a standard container as the base, so that questions about ancestry can lead from Hand to
// std::vector.
BOOST_DESCRIBE_STRUCT(Hand, (Ints), ())

struct Toolbox final {
    // A final class that can't be constructed is what counts as static below.
    Toolbox() = delete;
};

// Asks each question in table order and joins the words of those answered yes, so the expected
// strings depend on that order. The last two words have no trailing space; a type that was both
// simple and complex would show up as simplecomplex.
std::string Categories(const Type& type) {
    const std::pair<bool (*)(const Type&), const char*> questions[] = {{types::IsEnumerable, "enumerable "},
                                                                       {types::IsCollection, "collection "},
                                                                       {types::IsList, "list "},
                                                                       {types::IsDictionary, "dictionary "},
                                                                       {types::IsClass, "class "},
                                                                       {types::IsStatic, "static "},
                                                                       {types::IsValueTuple, "value "},
                                                                       {types::IsTuple, "tuple "},
                                                                       {types::IsDelegate, "delegate "},
                                                                       {types::IsEnum, "enum "},
                                                                       {types::IsSimple, "simple"},
                                                                       {types::IsComplex, "complex"}};
    std::string answers;
    for (const auto& [question, word] : questions) answers += question(type) ? word : "";
    return answers;
}

TEST(TypeExtensions, Categories) {
    // Text can be walked like a sequence, yet it counts neither as a collection nor as complex.
    EXPECT_EQ(Categories(TypeOf<std::string>()), "enumerable simple");
    // Array and std::array are collections but not lists; std::vector is both.
    EXPECT_EQ(Categories(TypeOf<Array<int>>()), "enumerable collection complex");
    EXPECT_EQ(Categories(TypeOf<std::array<int, 2>>()), "enumerable collection complex");
    // The elements of std::vector<bool> are packed and can't be referred to directly, and those of
    // the next vector can't be copied. Describing a type must not need either.
    EXPECT_EQ(Categories(TypeOf<std::vector<bool>>()), "enumerable collection list complex");
    EXPECT_EQ(Categories(TypeOf<std::vector<std::unique_ptr<int>>>()), "enumerable collection list complex");
    EXPECT_EQ(Categories(TypeOf<Scores>()), "enumerable collection dictionary complex");
    EXPECT_EQ(Categories(TypeOf<Otter>()), "class complex");
    EXPECT_EQ(Categories(TypeOf<Toolbox>()), "class static complex");
    // A std::tuple answers yes to both tuple questions.
    EXPECT_EQ(Categories(TypeOf<std::tuple<int, float>>()), "value tuple complex");
    EXPECT_EQ(Categories(TypeOf<std::function<void()>>()), "delegate simple");
    EXPECT_EQ(Categories(TypeOf<Corner>()), "simple");
    EXPECT_EQ(Categories(TypeOf<Vec3>()), "simple");
}

TEST(TypeExtensions, Ancestry) {
    EXPECT_TRUE(types::Is(TypeOf<Otter>(), TypeOf<Animal>()));
    EXPECT_FALSE(types::Is(TypeOf<Otter>(), Swimmer()));
    EXPECT_TRUE(types::IsType<Swimmer>(TypeOf<Otter>()));
    // The possible ancestor comes first and the type in question second. Definition stands for the
    // template without arguments, which Hand reaches through std::vector<int>.
    EXPECT_TRUE(types::IsSubclass(TypeOf<Definition<std::vector>>(), TypeOf<Hand>()));
    // AnyValue can hold other values, but that does not make it a base of their types.
    EXPECT_FALSE(types::IsSubclass(TypeOf<AnyValue>(), TypeOf<Hand>()));

    const Otter otter("Ola");
    const Swimmer& swimmer = otter;
    // Swimmer is not related to Animal; the answer is yes only because the object behind the
    // reference is an Otter.
    EXPECT_TRUE((objects::IsAny<int, Animal>(swimmer)));
    // The address must be that of the Swimmer part. Returning the start of the whole otter would
    // give a pointer to the wrong base.
    EXPECT_EQ(Peek<Swimmer>(Refer(swimmer)), &swimmer);
}

TEST(TypeExtensions, Names) {
    // The second argument decides whether namespaces are written. Template arguments stand in
    // square brackets, and the defaulted ones, such as comparator and allocator, are left out.
    EXPECT_EQ(types::GetName(TypeOf<Scores>(), false), "map[string,int]");
    EXPECT_EQ(types::GetName(TypeOf<std::vector<Ints>>(), true), "std::vector[std::vector[int]]");
    EXPECT_EQ(types::GetName(TypeOf<Definition<std::vector>>(), false), "vector");
    EXPECT_TRUE(types::Is(TypeOf<Hand>(), types::GetTypeName(TypeOf<Ints>())));
    // The name is matched with its arguments: Hand derives from a vector, but not from one of
    // bool.
    EXPECT_FALSE(types::Is(TypeOf<Hand>(), types::GetTypeName(TypeOf<std::vector<bool>>())));

    testing::internal::CaptureStdout();
    // An unknown name leads to the answer that the type is not that, along with a printed message
    // instead of an exception.
    EXPECT_TRUE(types::IsNot(TypeOf<int>(), "Yeti"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ObjectExtension] Type -- Yeti not found.\n");
}

TEST(TypeExtensions, Instances) {
    // The argument 5 plays no part in making a string, whereas for an Array on the next line the
    // argument is the length and the elements start at 0.
    EXPECT_EQ(types::Instance<std::string>(TypeOf<std::string>(), {Box(5)}), "");
    EXPECT_THAT(types::Instance<Array<int>>(TypeOf<Array<int>>(), {Box(3)}), testing::ElementsAre(0, 0, 0));
    // The boxed text is converted to the std::string that the listed signature asks for. An int
    // can't be, so the next line throws.
    EXPECT_EQ(types::Instance<std::shared_ptr<Otter>>(TypeOf<Otter>(), {Box("Ola")})->name, "Ola");
    EXPECT_THROW(types::Instance(TypeOf<Otter>(), {Box(5)}), std::invalid_argument);
    EXPECT_FALSE(types::HasEmptyConstructor(TypeOf<Otter>()));
    EXPECT_TRUE(types::HasEmptyConstructor(TypeOf<Animal>()));
    // Only the type of the given object is used; its element is not copied.
    EXPECT_EQ(objects::Instance(Ints{1}), Box(Ints()));
}

TEST(ObjectExtensions, NullEmptyAndDefault) {
    // A typed null pointer, to show that the questions below accept one without reading through
    // it.
    const Otter* none = nullptr;
    EXPECT_TRUE(objects::IsEnum(Corner::Top));
    EXPECT_TRUE(objects::IsList(TypeOf<Ints>()));
    EXPECT_TRUE(objects::IsNumber(Box(1.5)));
    // Characters and bools are arithmetic types in C++, but they do not count as numbers here.
    EXPECT_FALSE(objects::IsNumber('a') || objects::IsNumber(true) || objects::IsNumber(none));
    EXPECT_TRUE(objects::IsEmpty(Ints()) && objects::IsEmpty(u"") && objects::IsEmpty(none));
    // Zero is a value, so it is not empty. Nor is a dictionary without entries, unlike a list
    // without elements.
    EXPECT_FALSE(objects::IsEmpty(0) || objects::IsEmpty(Scores()));
    // A null character pointer must be recognised before it is read as text.
    EXPECT_TRUE(objects::IsEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(objects::IsNull(std::function<void()>()));
    EXPECT_TRUE(objects::IsDefaultValue(Box(0)));
    EXPECT_FALSE(objects::IsDefaultValue(""));
    // IsSet and IsDefault are not opposites: 0 is the default int and still counts as set.
    EXPECT_TRUE(objects::IsSet(0) && objects::IsDefault(objects::Default(7)) && objects::IsDefault(none));
    EXPECT_TRUE(objects::IsArray(std::array{1}) && objects::IsValueTuple(std::tuple(1)) && objects::IsKeyType(Ints()));
    EXPECT_TRUE(types::IsNot(none) && types::IsNot(TypeOf<int>(), 1.f));
    EXPECT_EQ(objects::ValueOr(none, 4), Box(4));
}

TEST(ObjectExtensions, AccessByKey) {
    Ints list{5, 6, 7};
    Scores scores;
    // For a list, a text key is read as an index, so "1" replaces the 6. For a dictionary the same
    // kind of key names an entry, which is added if absent.
    objects::SetByKey(list, "1", 9);
    objects::SetByKey(scores, "a", 2);
    EXPECT_THAT(list, testing::ElementsAre(5, 9, 7));
    EXPECT_EQ(objects::GetByKey(list, 2), Box(7));
    EXPECT_EQ(objects::GetByKey(scores, "a"), Box(2));
    // A missing key, a key of the wrong type and a null key give an empty value without throwing.
    // An index past the end of a list, however, throws.
    EXPECT_FALSE(objects::GetByKey(scores, "b") || objects::GetByKey(scores, 1) || objects::GetByKey(list, nullptr));
    EXPECT_THROW(objects::GetByKey(list, 3), std::out_of_range);

    EXPECT_FALSE(objects::GetByKey(Animal(), 0));
    // Registered methods are asked before the built-in lookup. This one answers with the key
    // itself, so index 2 yields 2 where the list holds 7.
    objects::GetByKeyMethods.push_back([](const AnyValue&, const AnyValue& key) { return key; });
    EXPECT_EQ(objects::GetByKey(list, 2), Box(2));
    // The methods are shared by the whole program, so one left behind would change the lookups of
    // tests that run later.
    objects::GetByKeyMethods.clear();
}

TEST(EnumExtension, DrawsEveryValueAboutEquallyOften) {
    // The fixed seed makes the draws the same in each run.
    Random::Seed(1);
    std::map<Corner, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[EnumExtension::GetRandom<Corner>()];
    // The loop below visits only the corners that were drawn, so it could not notice a missing
    // one.
    ASSERT_EQ(counts.size(), 3u);
    // With 3000 draws and a chance of one in three, the standard deviation is about 26, so 100
    // allows nearly four of them.
    for (const auto& [corner, count] : counts) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace Varnholt::Framework
