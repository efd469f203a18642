// Fields by name, and the object dump.
#include <gmock/gmock.h>

#include "core/inspector/core_settings.h"
#include "core/inspector/inspector_attributes.h"
#include "core/reflection/object_dump.h"
#include "core/reflection/reflection_utils.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Varnholt {
namespace {

using namespace ReflectionUtils;

struct Slot {
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(Slot, (), (count))

struct Bag {
    // The dump's heading uses this text, while a nested Bag is shown by its type name alone.
    std::string ToString() const { return "Bag " + name; }

    std::string name;
    std::vector<std::optional<Slot>> slots;
    std::shared_ptr<Bag> inner;
};
// The dump lists the fields in this order.
BOOST_DESCRIBE_STRUCT(Bag, (), (name, slots, inner))

class Door : public Component {
public:
    float width = 1;
    Ref<SceneObject> frame;

private:
    int code = 7;
    // Shared by all doors and not tied to a world, so a value that a test sets here outlasts it.
    static inline int doors = 0;

    // The lists are the bases, then the public, protected and private members. It stands inside
    // the class to reach the private ones.
    BOOST_DESCRIBE_CLASS(Door, (Component), (width, frame), (), (code, doors))
};

TEST(ReflectionUtils, FlagsChooseTheFields) {
    const World world;
    const Ref<Door> door = SceneObject::Create("Door").AddComponent<Door>();
    // Without flags the lookup finds the private field but not the public one. FLAGS_INSTANCE
    // leaves statics out.
    EXPECT_TRUE(FieldExists(*door, "code"));
    EXPECT_FALSE(FieldExists(*door, "width"));
    EXPECT_FALSE(FieldExists(*door, "doors", FLAGS_INSTANCE));

    // No object is passed: the door is found in the world by its type.
    InjectInstanceComponent<Door>("code", 9);
    const Component& asBase = *door;
    // The field belongs to Door, so it is looked up by the object's actual type, not by that of
    // the reference.
    EXPECT_EQ(Unbox<int>(GetInstanceComponent(asBase, "code")), 9);
    // `frame` is public, which the default flags would miss.
    InjectInstanceComponent(*door, "frame", &door->Object(), FLAGS_INSTANCE_PUBLIC);
    EXPECT_EQ(door->frame.Get(), &door->Object());
    InjectStaticComponent<Door>("doors", 3);
    EXPECT_EQ(Unbox<int>(GetStaticComponent<Door>("doors")), 3);

    EXPECT_THROW(GetInstanceComponent(*door, "lock"), std::invalid_argument);
    // `code` exists but isn't static, so it counts as not found.
    EXPECT_THROW(GetStaticComponent<Door>("code", FLAGS_STATIC), std::invalid_argument);
    EXPECT_THROW(InjectInstanceComponent(*door, "code", "nine"), std::bad_cast);
    EXPECT_THAT(GetParentTypes(TypeOf<Door>()),
                testing::ElementsAre(&TypeOf<Door>(), &TypeOf<Component>(), &TypeOf<AnyValue>()));
}

TEST(AnyValue, GoesNullWithItsSceneObject) {
    const World world;
    SceneObject& object = SceneObject::Create("Box");
    const AnyValue value = Box(Ref(object));
    EXPECT_EQ(Peek<SceneObject>(value), &object);
    object.DestroyNow();
    // `object` dangles by now; only the boxed value may still be asked, and it reads as null.
    EXPECT_FALSE(value);
}

TEST(ObjectDump, ListsFieldsDownToTheDepthLimit) {
    const auto inner = std::make_shared<Bag>("inner");
    inner->inner = std::make_shared<Bag>("unseen");
    const Bag bag{"outer", {Slot{2}, std::nullopt}, inner};
    // The limit of 2 covers the outer bag's fields and those of `inner`. The third bag appears as
    // a bare type name, so "unseen" must not show up. Elements are numbered from 1, and an empty
    // optional reads NULL.
    EXPECT_EQ(CoreExtensions::ObjectToString(bag, 2),
              "<b>Bag outer</b>\n\nVariables:\n"
              "  name - outer\n"
              "  slots - Slot[]\n   - Element 1\n      count - 2\n   - Element 2\n      NULL\n"
              "  inner - Bag\n      name - inner\n      slots - Slot[]\n      inner - Bag\n");
    EXPECT_EQ(CoreExtensions::ObjectToString(bag.inner->inner->inner), "NULL");
    // A plain value has no fields, so the list's heading is missing too.
    EXPECT_EQ(CoreExtensions::ObjectToString(5), "<b>5</b>\n\n");
    EXPECT_THAT(CoreExtensions::ObjectToString(CoreSettings()),
                testing::HasSubstr("  useHierarchyIcons - True\n  adsDummyBackgroundColor - (0.1, 0.2, 0.35, 1)\n"));
}

TEST(InspectorAttributes, GroupsAndTabsAreKnownByTheirNames) {
    using namespace Inspector;
    // Only the name counts: neither the label, the number nor the kind of attribute makes a
    // difference. Equal attributes must share a hash to be found as one group in a hashed
    // container.
    EXPECT_EQ(BoxFoldoutAttribute("Stats", "Label", 3).Hash(), HorizontalGroupAttribute("Stats").Hash());
    EXPECT_TRUE(TabAttribute{"Stats"}.Equals(BoxGroupAttribute("Stats")));
    EXPECT_FALSE(TabAttribute{"Stats"}.Equals(TabAttribute{"Looks"}));
}

}  // namespace
}  // namespace Varnholt
