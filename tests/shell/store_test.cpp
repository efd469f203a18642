// The store page, in the menu and above a level.
#include <gmock/gmock.h>

#include "economy/shell_links.h"
#include "engine/base/time.h"
#include "engine/ui/layout/layout_group.h"
#include "presentation/ui/ui_controller.h"
#include "shell/store/ui_store.h"
#include "support/puzzle.h"
#include "support/shopping.h"

namespace {

using namespace Varnholt;
using namespace test;

TEST(StorePage, EachOpeningMeasuresTheActiveRowsAndStartsAtTheTop) {
    GameApp app;
    SaveAtLevel(app.data, 4);
    app.TapButton("Store");
    const auto store = UIController::GetPage<UIStore>();
    SceneObject& first = store->content->Child(0);
    const float fullHeight = store->content->Size().y;
    app.Wait(1);
    app.Do("drag 12 700 12 400");
    app.Wait(3);
    app.TapButton("Close");

    first.SetActive(false);
    app.TapButton("Store");
    EXPECT_EQ(store->content->Size().y, fullHeight - first.Size().y - store->layout->Spacing());
    EXPECT_EQ(store->content->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(first.LocalScale().x, 1);

    store->Hide();
    for (SceneObject* row : store->content->Children()) row->SetActive(false);
    ShellLinks::OpenStore();
    EXPECT_EQ(store->content->Size().y, store->layout->Padding().top + store->layout->Padding().bottom + 300);
}

TEST(StorePage, WorksAboveAPausedLevel) {
    GameApp app;
    StartAtLevel(app, 4);
    Time::SetScale(0);
    ShellLinks::OpenStore();
    ChooseProduct(app, "GoldSmall");
    app.TapButton("Close");
    app.TapButton("Close");
    EXPECT_FALSE(UIController::IsDisplayed<UIStore>());
    EXPECT_EQ(app.State()["scene"], "Game");
}

}  // namespace
