// Functions over the scene tree.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "util/scene/collision_extensions.h"
#include "util/scene/component_extension.h"
#include "util/scene/components_by_interface.h"
#include "util/scene/renderer_extensions.h"
#include "util/scene/script_component_extensions.h"
#include "util/scene/transform_extensions.h"

namespace Varnholt::Framework {
namespace {

namespace objects = SceneObjectExtensions;
using testing::ElementsAre;

struct Lamp : Component {};
struct Spotlight : Lamp {};
// The base is described so that a search for Lamp can also find a Spotlight.
BOOST_DESCRIBE_STRUCT(Spotlight, (Lamp), ())

struct SceneExtensions : testing::Test {
    // Members are made in the order of their declaration. The world comes first, as the objects
    // need one to live in, and each parent comes before its children.
    World world;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& branch = root.AddChild("Branch");
    // Two objects share the name Leaf. This one lies deeper, but a walk that finishes each branch
    // before the next meets it first.
    SceneObject& deepLeaf = branch.AddChild("Leaf");
    SceneObject& leaf = root.AddChild("Leaf");
};

TEST_F(SceneExtensions, ActiveWithParentsLooksOnlySoFarUp) {
    const Ref<Lamp> lamp = deepLeaf.AddComponent<Lamp>();
    root.SetActive(false);
    // The number says how many parents are checked. The inactive root is two levels above
    // deepLeaf, so 0 and 1 do not reach it and 2 does. A negative number sets no limit, and a null
    // component counts as inactive.
    EXPECT_TRUE(objects::IsActiveWithParents(deepLeaf, 0));
    EXPECT_TRUE(objects::IsActiveWithParents(lamp, 1));
    EXPECT_FALSE(objects::IsActiveWithParents(*lamp, 2));
    EXPECT_FALSE(objects::IsActiveWithParents(deepLeaf, -1));
    EXPECT_FALSE(objects::IsActiveWithParents(Ref<Lamp>(), 0));
}

TEST_F(SceneExtensions, ChildrenGoAtTheEndOfTheFrame) {
    ScriptComponentExtensions::DestroyChildrenExcept(root, {"Leaf"});
    // Destroying only marks the children; they are still counted until the world has made its
    // step.
    EXPECT_EQ(root.ChildCount(), 2);
    world.Step(0.1);
    // Names are compared for direct children only: deepLeaf goes together with its parent although
    // it is called Leaf.
    EXPECT_THAT(root.Children(), ElementsAre(&leaf));

    ScriptComponentExtensions::DestroyChild(root);
    // The child to destroy is picked at the time of the call, so one added later in the same frame
    // survives.
    SceneObject& fresh = root.AddChild("Fresh");
    world.Step(0.1);
    EXPECT_THAT(root.Children(), ElementsAre(&fresh));
}

TEST_F(SceneExtensions, SearchesAndPaths) {
    // The nearer leaf wins although deepLeaf comes first in child order, so the search tries a
    // level before it goes deeper.
    EXPECT_EQ(TransformExtensions::FindDeepChild(root, "Leaf"), &leaf);
    EXPECT_EQ(objects::GetPath(deepLeaf), "/Root/Branch/Leaf/");
    EXPECT_EQ(ComponentExtension::GetPath(nullptr), "Null");
    branch.SetActive(false);
    // What counts is activity including the parents: deepLeaf itself is active but is skipped with
    // false, because its parent is not.
    EXPECT_THAT(objects::GetByName(root, "Leaf", true), ElementsAre(Ref(deepLeaf), Ref(leaf)));
    EXPECT_THAT(objects::GetByName(root, "Leaf", false), ElementsAre(Ref(leaf)));

    // With false only the direct children get the layer, which is why deepLeaf is absent from the
    // next result. That search does include the inactive branch.
    TransformExtensions::SetChildLayers(root, "UI", false);
    EXPECT_THAT(objects::GetByLayer(root, "UI"), ElementsAre(Ref(branch), Ref(leaf)));
    // Sets the tag on the branch and on everything below it, so the replacement finds both
    // objects.
    objects::SetAllTags(branch, "Old");
    objects::ReplaceTag(root, "Old", "New");
    EXPECT_THAT(objects::GetByTag(root, "New"), ElementsAre(Ref(branch), Ref(deepLeaf)));
    // Layer numbers wrap at 32, as a shift of a 32-bit mask would: 37 - 32 = 5.
    EXPECT_TRUE(LayerMaskExtension::Contains(LayerMask::Of(5), 37));

    for (const int flags : {8, 9, 61}) {
        root.SetFlags(flags);
        EXPECT_EQ(objects::IsTemplateFile(root), flags != 9);
    }
}

TEST_F(SceneExtensions, ComponentsByKind) {
    const Ref<Lamp> own = objects::Add<Lamp>(root);
    // Holds the Spotlight as a Lamp, so the searches have to go by the object's real type, not by
    // the type of the reference.
    const Ref<Lamp> below = deepLeaf.AddComponent<Spotlight>();
    branch.SetActive(false);
    EXPECT_FALSE(objects::Has<Lamp>(deepLeaf, false));
    EXPECT_EQ(ComponentExtension::GetComponent<Lamp>(below, true), below);
    EXPECT_THAT(ComponentExtension::GetComponents<Lamp>(below, false), ElementsAre());
    // With false the lamp on the object itself is passed over, since its branch is inactive, and
    // the search goes up to the root.
    EXPECT_EQ(ComponentExtension::GetComponentInParent<Lamp>(below, false), own);
    EXPECT_EQ(ComponentExtension::GetComponentInChildren<Spotlight>(own, true), below);
    EXPECT_FALSE(objects::GetComponentInChildren<Spotlight>(root, false));
    // Looks at the object itself and not at its children, so only the root's own lamp is found.
    EXPECT_THAT(objects::GetComponentsByInterface<Lamp>(root), ElementsAre(own));
    EXPECT_THAT(ComponentExtension::GetComponentsByInterface<Spotlight>(own), ElementsAre(own, below));

    // Affects the root's own components only. DisableAllComponents also goes down the tree and
    // reaches components under the inactive branch.
    objects::DisableComponents(root, {KindOf<Lamp>});
    EXPECT_TRUE(!own->Enabled() && below->Enabled());
    objects::DisableAllComponents(root, {KindOf<Lamp>});
    EXPECT_FALSE(below->Enabled());

    // Both calls remove components and leave their objects in place, which the child count
    // confirms. The references turn false once the step has carried the removal out.
    objects::Destroy<Lamp>(root);
    ReflectionEngineExtensions::Destroy(below);
    world.Step(0.1);
    EXPECT_FALSE(own || below);
    EXPECT_EQ(branch.ChildCount(), 1);
}

TEST_F(SceneExtensions, CollisionsSkipDisabledColliders) {
    const Ref<Collider> own = deepLeaf.AddComponent<BoxCollider>();
    const Ref<Collider> other = leaf.AddComponent<BoxCollider>();
    const Ref<Collider> disabled = root.AddComponent<BoxCollider>();
    // This has to come before the collisions are ignored, as colliders that are disabled at that
    // moment are left out of the pairs.
    objects::DisableComponents(root, {KindOf<Collider>});
    // The branch lies inside the root's tree, so own turns up on both sides. A collider must not
    // be paired with itself.
    objects::IgnoreAllCollisions(branch, root);
    EXPECT_TRUE(Physics::IsCollisionIgnored(*own, *other));
    EXPECT_FALSE(Physics::IsCollisionIgnored(*own, *own) || Physics::IsCollisionIgnored(*own, *disabled));
    objects::UnignoreAllCollisions(branch, root);
    EXPECT_FALSE(Physics::IsCollisionIgnored(*own, *other));
}

TEST_F(SceneExtensions, MeshesComeFromActiveObjects) {
    const Ref<MeshRenderer> hidden = deepLeaf.AddComponent<MeshRenderer>();
    const Ref<MeshRenderer> shown = leaf.AddComponent<MeshRenderer>();
    shown->SetSharedMesh(Mesh::Cube());
    branch.SetActive(false);
    EXPECT_THAT(objects::GetMeshes(root), ElementsAre(shown->SharedMesh()));
    // Unlike GetMeshes, this reaches renderers on inactive objects too.
    objects::ToggleAllVisible(root, false);
    EXPECT_FALSE(hidden->Enabled());
}

TEST_F(SceneExtensions, Placement) {
    root.SetLocalScale(2);
    // The parent already scales by 2, so a global scale of 1 needs a local scale of 0.5.
    TransformExtensions::SetGlobalScale(branch, Vec3(1));
    EXPECT_EQ(branch.LocalScale(), Vec3(0.5f));
    objects::MoveTo(leaf, {4, 6, 8}, true, false, true);
    // With true the height is local: 1 under a root scaled by 2 puts the leaf at a world height of
    // 2, whatever height it had after MoveTo.
    TransformExtensions::SetY(leaf, 1, true);
    // Changing the parent keeps the world position, although the new parent has another scale.
    TransformExtensions::AddChildren(deepLeaf, std::vector{Ref(leaf)});
    EXPECT_EQ(leaf.Position(), Vec3(4, 2, 8));
    // With true the reset goes below the direct children. It must, since the leaf now sits under
    // deepLeaf and its world position depends on each parent above it.
    TransformExtensions::ResetChildPositions(root, true);
    EXPECT_EQ(leaf.Position(), Vec3(0));
}

}  // namespace
}  // namespace Varnholt::Framework
