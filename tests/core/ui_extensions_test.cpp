// Snapping a scroll view to one of its items.
#include "core/extensions/ui_extensions.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"

namespace Varnholt {
namespace {

using namespace CoreExtensions;

// The scale of 0.5 makes distances on screen half of those in the content, so mixing the two would
// give wrong positions. The item sits 30 to the side, yet x stays 0, as snapping moves the content
// vertically.
TEST(ScrollSnapping, BringsAnItemToEitherEdgeOnAScaledCanvas) {
    const World world;
    SceneObject& viewport = SceneObject::Create("Viewport");
    viewport.SetLocalScale(0.5f);
    viewport.SetSizeDelta({200, 400});
    const Ref<ScrollView> view = viewport.AddComponent<ScrollView>();
    view->content = viewport.AddChild("Content");
    view->content->SetAnchors({0.5f, 1}, {0.5f, 1});
    SceneObject& item = view->content->AddChild("Item");
    item.SetSizeDelta({200, 100});
    item.SetAnchoredPosition({30, -1000});
    EXPECT_TRUE(IsTargetLowerThanViewport(*view, item));

    SnapTargetBottom(*view, item);
    EXPECT_EQ(view->content->AnchoredPosition(), Vec2(0, 700));
    EXPECT_FALSE(IsTargetHigherThanViewport(*view, item));
    // The edges are 400 - 100 = 300 apart, so 700 becomes 1000. The offset of -10 adds 10 more and
    // pushes the item's top just out of view.
    SnapTargetTop(*view, item, 0, -10);
    EXPECT_EQ(view->content->AnchoredPosition(), Vec2(0, 1010));
    EXPECT_TRUE(IsTargetHigherThanViewport(*view, item));
}

}  // namespace
}  // namespace Varnholt
