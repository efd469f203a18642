// Range pairs, toggles, weighted lists, snapshots and the player's id.
#include <set>

#include "engine/physics/collider.h"
#include "engine/serial/json.h"
#include "presentation/values/cached_components.h"
#include "presentation/values/duo_types.h"
#include "presentation/values/scene_reference.h"
#include "presentation/values/toggles.h"
#include "presentation/values/user.h"
#include "presentation/values/weighted_list.h"
#include "tween_fixture.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;

// Checks the small value types by their results at the edges: which bounds a random draw can
// reach, how halves round, what a zero divisor does and whether a snapshot restores what was
// changed after it was taken. Outcomes turns a random draw into a sorted set of everything seen in
// 200 tries, which can be matched exactly. With three equally likely values, the chance of missing
// a given one is (2/3)^200, far too small to matter. The fixture's app supplies the scene, the log
// and the stored id that the later tests rely on.
template <class Draw>
auto Outcomes(Draw draw) {
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    return seen;
}

class Values : public testing::Test {
protected:
    test::TestApp app;
};

TEST_F(Values, PairsDrawRoundAndClamp) {
    EXPECT_THAT(Outcomes([] { return DuoInt(2, 4).Random(); }), ElementsAre(2, 3, 4));
    // Random can return the upper bound of an integer pair, while Range leaves it out.
    EXPECT_THAT(Outcomes([] { return DuoTypesExtensions::Range(DuoInt(2, 4)); }), ElementsAre(2, 3));
    EXPECT_THAT(Outcomes([] { return static_cast<int>(DuoDouble(2, 4).Random()); }), ElementsAre(2, 3));
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2. A position beyond 1 is clamped,
    // so 7 gives the upper end.
    EXPECT_EQ(DuoInt(0, 3).Lerp(0.5f), 2);
    EXPECT_EQ(DuoInt(0, 5).Lerp(0.5f), 2);
    EXPECT_EQ(DuoInt(0, 5).Lerp(7), 5);
    // The pair is not sorted. 2 lies below the first value, 3, and is raised to it.
    EXPECT_EQ(DuoFloat(3, 1).Clamp(2), 3);
    // Remap does not clamp: 3 is one and a half times the source range, so the result is 10 + 1.5
    // * 10 = 25.
    EXPECT_EQ(DuoFloat::Remap(3, {0, 2}, {10, 20}), 25);
    // Colour channels drop the fraction instead of rounding: 127.5 becomes 127 and 4.5 becomes 4.
    EXPECT_EQ(DuoColor({0, 255, 0, 0}, {255, 0, 0, 9}).Lerp(0.5f), (Color32{127, 127, 0, 4}));
}

TEST_F(Values, PairsCalculateAndPrint) {
    EXPECT_EQ(DuoInt(3, -3) * 1.5f, DuoInt(4, -4));
    EXPECT_THROW(DuoInt(1, 1) / DuoInt(1, 0), std::domain_error);
    // Floats throw as well, where the bare division would quietly give infinity.
    EXPECT_THROW(DuoFloat(1, 1) / 0.f, std::domain_error);
    EXPECT_THROW(DuoVector3::One() / DuoVector3(Vec3(1), Vec3(1, 1, 0)), std::domain_error);
    EXPECT_EQ(DuoFloat(2, -0.5f).ToString(), "(2.0, -0.5)");
    // One decimal, with halves rounded away from zero, so 0.25 prints as 0.3. -0.01 rounds to zero
    // and must lose its minus sign.
    EXPECT_EQ(DuoVector3(Vec3(0.25f, -0.01f, 1), Vec3(2)).ToString(), "[(0.3, 0.0, 1.0), (2.0, 2.0, 2.0)]");
}

TEST_F(Values, AToggleFromSettingsAppliesOnlyWhenEnabled) {
    EXPECT_EQ(FromJson<IntToggle>(R"({"enabled": true, "value": 4})").Handle(9), 4);
    EXPECT_EQ(FromJson<IntToggle>(R"({"enabled": false, "value": 4})").Handle(9), 9);
}

TEST_F(Values, AWeightedListSkipsWeightlessItemsAndReportsUselessLists) {
    const WeightedList<char> list({{1, 'a'}, {0, 'b'}, {2, 'c'}});
    EXPECT_THAT(Outcomes([&] { return list.GetRandomItem(); }), ElementsAre('a', 'c'));
    // If no item has any weight, the first one is returned and the log says so. Only an empty list
    // yields nothing and counts as an error.
    EXPECT_EQ(WeightedList<char>({{0, 'a'}, {0, 'b'}}).GetRandomItem(), 'a');
    EXPECT_THAT(app.TakeLog(), testing::Contains(testing::HasSubstr("All weights are 0.")));
    EXPECT_FALSE(TemplatesWeightedList().GetRandomItem());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Weighted list can't be empty"));
}

TEST_F(Values, ARectangleSnapshotSurvivesAChangeOfPivot) {
    SceneObject& object = SceneObject::Create("Text");
    object.SetPivot({0, 1});
    object.SetOffsets({10, 20}, {110, 60});
    CachedRectTransform snapshot;
    snapshot.Cache(object);
    // Both pivot and size are changed before Apply, so the old edges come back only if the
    // snapshot does not lean on the object's current pivot.
    object.SetPivot({1, 0});
    object.SetSizeDelta({5, 5});
    snapshot.Apply(object);
    EXPECT_EQ(object.OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(object.OffsetMax(), Vec2(110, 60));
}

TEST_F(Values, SnapshotsCarryAWorldPoseAndAShapeToAnotherObject) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({10, 0, 0});
    SceneObject& original = parent.AddChild("Original");
    original.SetLocalPosition({1, 2, 3});
    original.SetLocalEulerAngles({0, 0, 40});
    const auto capsule = original.AddComponent<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    capsule->radius = 3;
    capsule->height = 8;
    CachedTransform pose;
    pose.Cache(original);
    CachedCapsuleCollider shape;
    shape.Cache(*capsule);

    SceneObject& copy = SceneObject::Create("Copy");
    const auto copied = copy.AddComponent<CapsuleCollider>();
    pose.Apply(copy);
    shape.Apply(*copied);
    // The copy has no parent, so the pose must be the world one: 10 from the parent plus the local
    // 1 gives 11.
    EXPECT_THAT(copy.Position(), IsAt(11, 2, 3));
    EXPECT_THAT(copy.EulerAngles(), IsAt(0, 0, 40));
    EXPECT_EQ(std::tie(copied->center, copied->radius, copied->height),
              std::tie(capsule->center, capsule->radius, capsule->height));
}

TEST_F(Values, BoxAndSphereSnapshotsRestoreTheirShapes) {
    const auto box = SceneObject::Create("Box").AddComponent<BoxCollider>();
    const auto sphere = SceneObject::Create("Sphere").AddComponent<SphereCollider>();
    box->center = sphere->center = {1, 2, 3};
    box->size = {4, 5, 6};
    sphere->radius = 7;
    CachedBoxCollider boxShape;
    boxShape.Cache(*box);
    CachedSphereCollider sphereShape;
    sphereShape.Cache(*sphere);

    // Everything is zeroed first, so that a value which Apply left out could not pass the checks.
    box->center = box->size = sphere->center = Vec3(0);
    sphere->radius = 0;
    boxShape.Apply(*box);
    sphereShape.Apply(*sphere);
    EXPECT_THAT(box->center, IsAt(1, 2, 3));
    EXPECT_THAT(box->size, IsAt(4, 5, 6));
    EXPECT_THAT(sphere->center, IsAt(1, 2, 3));
    EXPECT_EQ(sphere->radius, 7);
}

TEST_F(Values, ASceneReferenceStoresItsScenesNameOrNothing) {
    Scenes::Register("Attic", [] {});
    SceneReference::SceneObject reference{Scenes::BuildIndexOf("Attic"), "rooms/attic"};
    reference.OnBeforeSerialize();
    EXPECT_EQ(reference.Name(), "Attic");
    // Without a scene, serializing clears the name and also the path given at construction.
    // Joining the two checks both at once.
    reference.scene.reset();
    reference.OnBeforeSerialize();
    EXPECT_EQ(reference.Name() + reference.Path(), "");
}

TEST_F(Values, TheLocalIdSurvivesAPowerCutAndYieldsToACustomOne) {
    const std::string local = User::GetId();
    EXPECT_THAT(local, testing::MatchesRegex("[0-9a-f]{32}"));
    // The id is trimmed before it is hashed, so the digest is that of the three letters alone.
    User::SetCustomId(" abc\n");
    EXPECT_EQ(User::GetIdSha256Hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The first 16 bytes of the digest become the id. Its first three groups are read with the low
    // byte first, so ba7816bf turns into bf1678ba, while the rest keeps its order.
    EXPECT_EQ(User::GetIdAsGuidFromSha256(), "bf1678ba-018f-eacf-4141-40de5dae2223");
    // A custom id of nothing but blanks counts as none and brings the local one back.
    User::SetCustomId("  ");
    EXPECT_EQ(User::GetId(), local);

    // There is no orderly shutdown here, so the local id must have been stored before this point.
    app.Kill();
    app.Launch();
    EXPECT_EQ(User::GetId(), local);
}

}  // namespace
}  // namespace Varnholt
