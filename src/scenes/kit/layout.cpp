/*
 * Turns Place values into scene objects. Apart from RootCanvas, each builder gets its object from
 * Node, which adds a child and hands its rectangle to Put; the builders then add canvases, layout
 * groups or scrolling on top. ScrollList is the deepest of them: a clipping viewport holding a
 * Column whose height follows its rows.
 */
#include "scenes/kit/layout.h"

#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"

namespace Varnholt::kit {

void Put(SceneObject& object, const Place& place) {
    // Between split anchors the size is a difference from the anchored span: Fill(10) in a parent
    // 1000 wide gives -20, so the object is 980 wide.
    object.SetAnchors(place.anchorMin, place.anchorMax);
    object.SetAnchoredPosition(place.position);
    object.SetSizeDelta(place.size);
}

SceneObject& Node(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& node = parent.AddChild(std::move(name));
    Put(node, place);
    return node;
}

SceneObject& RootCanvas(std::string name, int sortingOrder, SceneObject* parent) {
    SceneObject& root = SceneObject::Create(std::move(name), parent);
    root.SetLayer(Layers::kUI);
    const auto canvas = root.AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    const auto scaler = root.AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceSize);
    // The smaller of the two window ratios sets the scale, so a 1080 × 2400 window gives a canvas
    // of 1080 × 2400 and a 1440 × 1920 one a canvas of 1440 × 1920.
    scaler->SetMatchMode(ScreenMatchMode::Expand);
    root.AddComponent<GraphicRaycaster>();
    canvas->FitToScreen();
    return root;
}

SceneObject& Layer(SceneObject& parent, std::string name, int sortingOrder) {
    SceneObject& layer = Node(parent, std::move(name));
    const auto canvas = layer.AddComponent<Canvas>();
    // At 0 or below the layer keeps its place among its siblings, and the order set next has no
    // effect.
    canvas->SetOverrideSorting(sortingOrder > 0);
    canvas->SetSortingOrder(sortingOrder);
    layer.AddComponent<GraphicRaycaster>();
    return layer;
}

SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float spacing) {
    SceneObject& row = Node(parent, std::move(name), place);
    row.AddComponent<HorizontalLayoutGroup>()->SetSpacing(spacing);
    return row;
}

SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float spacing) {
    SceneObject& column = Node(parent, std::move(name), place);
    column.AddComponent<VerticalLayoutGroup>()->SetSpacing(spacing);
    return column;
}

Ref<ScrollView> ScrollList(SceneObject& parent, std::string name, const Place& place, float spacing) {
    SceneObject& viewport = Node(parent, std::move(name), place);
    viewport.AddComponent<Image>()->SetColor(Color::Clear);  // so that the gaps between rows can be dragged too
    viewport.AddComponent<RectMask>();

    // As wide as the viewport and of no height at first; the fitter below derives the height from
    // the rows.
    SceneObject& content = Column(viewport, "Content", TopBand(0), spacing);
    // Hung from its top edge, the content grows downwards as rows are added. With Node's centre
    // pivot half of the growth would go above the viewport.
    content.SetPivot({0.5f, 1});
    content.GetComponent<LayoutGroup>()->SetPadding({0, 0, spacing, spacing});
    content.AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);

    const auto view = viewport.AddComponent<ScrollView>();
    view->content = content;
    return view;
}

}  // namespace Varnholt::kit
