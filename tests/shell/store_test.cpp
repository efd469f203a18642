// The store page, in the menu and above a level.
#include <gmock/gmock.h>

#include "economy/shell_links.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/layout_group.h"
#include "payments/module/commodity.h"
#include "payments/purchases/iap_manager.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/ui_controller.h"
#include "shell/store/store_element.h"
#include "shell/store/ui_store.h"
#include "support/puzzle.h"
#include "support/shopping.h"
#include "support/test_app.h"

namespace {

using namespace Varnholt;
using namespace test;

TEST(StorePage, EachOpeningMeasuresTheActiveRowsAndStartsAtTheTop) {
    GameApp app;
    SaveAtLevel(app.data, 4);
    app.TapButton("Store");
    const auto store = UIController::GetPage<UIStore>();
    SceneObject& first = store->content->Child(0);
    // The height with every row in its initial state, against which the second opening is
    // compared.
    const float fullHeight = store->content->Size().y;
    app.Wait(1);
    // Scrolls the list away from its start; otherwise the position of zero checked after reopening
    // would prove nothing.
    app.Do("drag 12 700 12 400");
    app.Wait(3);
    app.TapButton("Close");

    first.SetActive(false);
    app.TapButton("Store");
    // A missing row takes its own height and one spacing with it, so the page must measure again
    // at each opening.
    EXPECT_EQ(store->content->Size().y, fullHeight - first.Size().y - store->layout->Spacing());
    EXPECT_EQ(store->content->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(first.LocalScale().x, 1);

    store->Hide();
    // With no active row there is no spacing either: only the two paddings and a fixed 300 remain.
    for (SceneObject* row : store->content->Children()) row->SetActive(false);
    ShellLinks::OpenStore();
    EXPECT_EQ(store->content->Size().y, store->layout->Padding().top + store->layout->Padding().bottom + 300);
}

// Granted while the page is closed, as by a payment confirmed in the background: the pack is gone when it opens.
TEST(StorePage, AOnceOnlyPackGrantedWhileThePageIsClosedIsNotOfferedAgain) {
    GameApp app;
    SaveAtLevel(app.data, 4);
    app.TapButton("Store");
    app.Wait(1);
    EXPECT_TRUE(app.HasButton("Buy:StarterPack"));
    app.TapButton("Close");

    // Reports the charge straight to the purchase manager, so the page has no part in it and must
    // find out when it next opens.
    IAPManager::OnChargeSuccess({.id = static_cast<int>(ProductKeyType::StarterPack)});
    Claim(app);
    app.TapButton("Store");
    app.Wait(1);
    EXPECT_FALSE(app.HasButton("Buy:StarterPack"));
    // The other products stay on offer, so the pack has gone by itself and the page has not simply
    // come up empty.
    EXPECT_TRUE(app.HasButton("Buy:GoldSmall"));
}

TEST(StorePage, WorksAboveAPausedLevel) {
    GameApp app;
    StartAtLevel(app, 4);
    // With time stopped, the page can open, sell and close only if none of these steps waits for
    // scaled time.
    Time::SetScale(0);
    ShellLinks::OpenStore();
    ChooseProduct(app, "GoldSmall");
    app.TapButton("Close");
    app.TapButton("Close");
    EXPECT_FALSE(UIController::IsDisplayed<UIStore>());
    EXPECT_EQ(app.State()["scene"], "Game");
}

TEST(StorePage, AGroupRowCompletesWithItsLastChildOrAtOnceWhenEmpty) {
    TestApp app;
    // The bare TestApp is used here, so the test supplies the component that runs the tweens.
    SceneObject::Create("Tweens").AddComponent<Tween>()->Init(8, 0, 0);
    for (const int children : {0, 2}) {
        Ref<GroupStoreElement> row;
        {
            // The scope closes before Init, so the row and its children are fully built by then.
            const BuildScope scope;
            SceneObject& object = SceneObject::Create("Row");
            for (int i = 0; i < children; ++i) object.AddChild("Item");
            row = object.AddComponent<GroupStoreElement>();
        }
        row->Init();
        int completions = 0;
        row->OnComplete([&] { ++completions; });
        row->PlayAnimation(1);
        // An empty row has no child whose animation could finish, so it must complete inside
        // PlayAnimation or its caller would wait forever. With two children nothing has completed
        // yet, and later there is one completion for the row, not one for each child.
        EXPECT_EQ(completions, children == 0 ? 1 : 0) << children;
        app.Wait(0.5);
        EXPECT_EQ(completions, 1) << children;
        for (SceneObject* child : row->Object().Children()) EXPECT_EQ(child->LocalScale(), Vec3(1));
    }
}

}  // namespace
