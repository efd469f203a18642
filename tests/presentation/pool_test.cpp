// Object pools and their registry.
#include "engine/ui/canvas_group.h"
#include "presentation/pool/pool_extensions.h"
#include "presentation/pool/pool_multiple.h"
#include "presentation/pool/pool_scene_holder.h"
#include "tween_fixture.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A template is simply a function that builds an object under a given parent. This one yields a
// bare object and Veil a component, and pools accept both.
Ref<SceneObject> Pebble(SceneObject* parent) {
    return SceneObject::Create("Pebble", parent);
}

Ref<CanvasGroup> Veil(SceneObject* parent) {
    return SceneObject::Create("Veil", parent).AddComponent<CanvasGroup>();
}

// Pools given the shelf as container keep their objects under it, so its children show what a pool
// has built.
class Pools : public testing::Test {
protected:
    test::TestApp app;
    SceneObject& shelf = SceneObject::Create("Shelf");
};

TEST_F(Pools, ObjectsAreNumberedReusedAndCapped) {
    Pool pool(Pebble, shelf);
    pool.capSize = true;
    pool.maxSize = 3;
    const auto first = pool.GetPooledObject();
    // Brings the pool up to three objects in total and does not add three more. Names are numbered
    // from zero, so the third is e2.
    pool.CreatePoolObjects(3);
    ASSERT_EQ(shelf.ChildCount(), 3);
    EXPECT_EQ(shelf.Child(2).Name(), "Pebble e2");
    EXPECT_FALSE(shelf.Child(2).ActiveSelf());

    // Takes the other two, which with the first makes three in use. The cap then leaves nothing to
    // give.
    EXPECT_TRUE(pool.GetPooledObject() && pool.GetPooledObject());
    EXPECT_FALSE(pool.GetPooledObject());
    // Being inactive is all that marks an object as free, so deactivating it is enough to return
    // it.
    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), first);

    first->SetParent(nullptr);
    // Covers every registered pool: the object that was moved away goes back under the shelf and
    // is switched off.
    PoolManager::ReturnToPool();
    EXPECT_EQ(first->Parent(), &shelf);
    EXPECT_FALSE(first->ActiveSelf());

    first->DestroyNow();
    // The destroyed e0 is logged and passed over, and the next free object is handed out.
    EXPECT_EQ(pool.GetPooledObject()->Name(), "Pebble e1");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("(Pebble) was destroyed externally")));

    pool.Clear();
    // The frame lets the destruction take effect before the children are counted. Numbering then
    // starts again at zero.
    app.Step();
    EXPECT_EQ(shelf.ChildCount(), 0);
    EXPECT_EQ(pool.GetPooledObject()->Name(), "Pebble e0");
}

TEST_F(Pools, ANameBelongsToOnePoolUntilThatIsDestroyed) {
    Pool holder(Pebble, "Stones");
    Pool rival(Pebble, "Stones");
    // The rival never obtained the name, so destroying it must not remove the holder's entry.
    PoolManager::DestroyPool(&rival);
    // Using the rival makes it try to register again, which fails with the second error while the
    // holder still has the name.
    EXPECT_FALSE(rival.GetPooledObject());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("'Stones' already exists"), HasSubstr("already exists")));

    PoolManager::DestroyPool(&holder);
    // The name is free now, so the same attempt succeeds and the rival becomes the registered
    // pool.
    EXPECT_TRUE(rival.GetPooledObject());
    EXPECT_EQ(PoolManager::GetPoolByName("Stones").Get(), &rival);

    const auto shared = PoolExtensions::GetPool(Veil);
    EXPECT_EQ(PoolExtensions::GetPool(Veil), shared);
    PoolExtensions::Destroy(shared.Get());
    EXPECT_FALSE(PoolManager::HasPool("Veil"));
}

TEST_F(Pools, FaultySettingsAreLogged) {
    Pool nameless(Pebble, "");
    Pool bare(Template<>(), "Bare");
    // Pebble builds an object without a CanvasGroup, which this pool demands of its template.
    PoolGeneric<CanvasGroup> wrong(Pebble);
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(HasSubstr("unique name"), HasSubstr("No template"), HasSubstr("CanvasGroup")));
    EXPECT_TRUE(PoolGeneric<CanvasGroup>(Veil).GetPooledComponent());
}

TEST_F(Pools, SeveralTemplatesAreDrawnByWeight) {
    PoolMultiple pool({{Pebble, 3}, {Veil, 1}}, "Mixed", shelf);
    for (int i = 0; i < 400; ++i) pool.GetPooledObject();
    // With weights 3 and 1 a quarter of the 400 draws, 100, should be veils. The standard
    // deviation is about 8.7, so a margin of 30 hardly ever fails by chance.
    EXPECT_NEAR(shelf.GetComponentsInChildren<CanvasGroup>().size(), 100, 30);

    // With no weight to go by, the first template in the list is used.
    PoolMultiple weightless({{Veil, 0}, {Pebble, 0}}, "Weightless");
    EXPECT_TRUE(weightless.GetPooledObject()->GetComponent<CanvasGroup>());
}

TEST_F(Pools, ATemplateThatIsNotThereIsLoggedAndGivesNothing) {
    PoolMultiple pool({{Pebble, 1}, {Veil, 1}}, "Pair", shelf);
    // One index just past the end and one below zero. Each of the three calls logs the same
    // message once.
    for (const int index : {2, -2}) {
        EXPECT_FALSE(pool.GetPooledObject(index));
        EXPECT_FALSE(pool.AddObjectToPool(index, true));
        EXPECT_EQ(pool.GetTemplateByIndex(index), nullptr);
        EXPECT_THAT(
            app.TakeErrors(),
            testing::AllOf(testing::SizeIs(3),
                           testing::Each(fmt::format("[Pool] The pool 'Pair' has no template {}: it has 2.", index))));
    }
    EXPECT_EQ(shelf.ChildCount(), 0);
    EXPECT_TRUE(pool.GetPooledObject(1)->GetComponent<CanvasGroup>());
    EXPECT_EQ(pool.GetTemplateByIndex(1)->Weight, 1);
}

TEST_F(Pools, ASceneHolderRegistersItsPoolsForItsLifetime) {
    {
        const BuildScope scope;
        // The name and the template are set inside the scope, and the pool is looked up only after
        // it has ended.
        Pool& pool = *shelf.AddComponent<PoolSceneHolder>()->pools.emplace_back(std::make_unique<Pool>());
        pool.name = "Held";
        pool.objectTemplate = Pebble;
    }
    const auto pebble = PoolManager::GetPoolByName("Held")->GetPooledObject();
    // The name leaves the registry together with the holder. The pooled object is checked a frame
    // later, when it must be gone too.
    shelf.DestroyNow();
    EXPECT_FALSE(PoolManager::HasPool("Held"));
    app.Step();
    EXPECT_FALSE(pebble);
}

}  // namespace
}  // namespace Varnholt
