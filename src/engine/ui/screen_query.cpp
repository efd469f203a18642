/*
 * Answers questions about the canvases from the current CanvasTree. ReachableControls goes through
 * the controls in drawing order, looks for a point where a real raycast leads to each one, and
 * adds the text of its labels. VisibleTexts reads labels by the same rules, while ScreenRectsOf
 * goes by names alone and doesn't ask whether an object can be seen. A node and its descendants
 * are taken as one span, from its index up to its `end`.
 */
#include "engine/ui/screen_query.h"

#include <limits>
#include <optional>

#include <glm/common.hpp>

#include "engine/base/screen.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

using Node = CanvasTree::Node;

// Where a control is tried, as shares of its visible width and height: the middle first, the rim last.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.04f, 0.96f};

bool HasArea(const Rect& rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}

// The event that makes a control act; nothing for those that aren't worked by a tap.
std::optional<PointerEventType> TriggerOf(const Selectable* control) {
    // An input field acts on the press itself, buttons and toggles on the click. Other controls,
    // such as a Slider, and a null control fail each cast and yield nothing.
    if (dynamic_cast<const InputField*>(control)) return PointerEventType::Down;
    if (dynamic_cast<const Button*>(control) || dynamic_cast<const Toggle*>(control)) return PointerEventType::Click;
    return std::nullopt;
}

// On whole pixels, which is where a tap can land.
std::optional<Vec2> FindTapPoint(const CanvasTree& tree, std::span<const Node> parts, PointerEventType trigger) {
    for (const Node& part : parts) {
        if (!part.takesPointers || !part.graphic || !part.graphic->RaycastTarget()) continue;
        // The padding is taken off in the object's own space, and only then is the result cut to
        // what is visible.
        const Rect area = tree.VisiblePart(part, part.graphic->RaycastPadding().Shrink(part.object->LocalRect()));
        if (!HasArea(area)) continue;
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                // The middle row is tried first. An area at (100, 200) of 50 by 20 gives (125,
                // 210), then (115, 210).
                const Vec2 point = glm::round(area.position + area.size * Vec2(x, y));
                // A sliver can round to just past the screen, where nothing covers it.
                if (!Rect{Vec2(0), Vec2(Screen::Size())}.Contains(point)) continue;
                const Ref<SceneObject> reached = EventSystem::FindListener(EventSystem::Raycast(point), trigger);
                // The first part is the control itself. If something else covers the point, or a
                // nested object listens for the same event, the search ends at another object and
                // the next point is tried.
                if (reached.Get() == parts.front().object) return point;
            }
        }
    }
    return std::nullopt;
}

// Empty unless the node is a label with something to see.
std::string VisibleText(const CanvasTree& tree, const Node& node) {
    auto* label = dynamic_cast<Label*>(node.graphic);
    if (!label || label->Alpha() * tree.TintOf(node).a <= 0) return {};
    // Without laying out what is scrolled away.
    if (!HasArea(tree.VisiblePart(node, label->InkBounds()))) return {};
    const TextInfo& info = label->LaidOut();
    std::u32string text;
    Vec2 min(std::numeric_limits<float>::max());
    // The bounds start inside out, so the first visible character sets both corners. If there is
    // none they stay that way, which the test on min.x and max.x below catches.
    Vec2 max = -min;
    int remaining = label->MaxVisibleCharacters();
    for (const CharacterInfo& c : info.characters) {
        // The limit counts sprites and invisible characters too, so a sprite uses up a place
        // without adding text.
        if (remaining-- <= 0) break;
        if (c.sprite) continue;
        text += c.character;
        // Such a character stays in the text but must not widen the bounds.
        if (!c.isVisible) continue;
        // Vertices 0 and 2 of a character serve as its lower and upper corners.
        min = glm::min(min, info.vertices[c.vertexIndex]);
        max = glm::max(max, info.vertices[c.vertexIndex + 2]);
    }
    if (min.x >= max.x || !HasArea(tree.VisiblePart(node, Rect::FromCorners(min, max)))) return {};
    const size_t first = text.find_first_not_of(U' ');
    // Cuts the spaces at both ends: with two spaces before "Play" and one after, first is 2, the
    // last letter is at 5, and 4 characters are kept.
    return EncodeUtf8(text.substr(first, text.find_last_not_of(U' ') + 1 - first));
}

std::string TextOn(const CanvasTree& tree, std::span<const Node> parts) {
    std::string joined;
    for (const Node& part : parts) {
        const std::string text = VisibleText(tree, part);
        if (!text.empty() && !joined.empty()) joined += ' ';
        joined += text;
    }
    return joined;
}

// Whether the node's name and those of its parents, nearest last, end in the path's names.
bool EndsIn(const CanvasTree& tree, const Node& node, std::string_view path) {
    // Compares whole names from the end. For "Menu/Card/Face" the node must be "Face", its parent
    // "Card" and the next parent "Menu"; running out of parents first is no match.
    const Node* at = &node;
    for (;;) {
        const size_t slash = path.rfind('/');
        const std::string_view name = slash == path.npos ? path : path.substr(slash + 1);
        if (!at || at->object->Name() != name) return false;
        if (slash == path.npos) return true;
        path = path.substr(0, slash);
        at = at->parent == CanvasTree::kNone ? nullptr : &tree.Nodes()[at->parent];
    }
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
    const CanvasTree& tree = CanvasTree::Current();
    std::vector<ReachableControl> controls;
    for (const int index : tree.DrawOrder()) {
        const Node& node = tree.Nodes()[index];
        const std::optional<PointerEventType> trigger = TriggerOf(node.control);
        if (!trigger || !node.control->IsInteractable()) continue;
        // FindTapPoint relies on this span starting with the control's own node.
        const std::span<const Node> parts = tree.Nodes().subspan(index, node.end - index);
        if (const std::optional<Vec2> point = FindTapPoint(tree, parts, *trigger)) {
            controls.push_back({node.object->Name(), TextOn(tree, parts), *point});
        }
    }
    return controls;
}

std::vector<Rect> ScreenRectsOf(std::string_view path) {
    const CanvasTree& tree = CanvasTree::Current();
    std::vector<Rect> rects;
    for (const Node& node : tree.Nodes()) {
        if (EndsIn(tree, node, path)) rects.push_back(tree.ScreenRect(node));
    }
    return rects;
}

std::vector<std::string> VisibleTexts() {
    const CanvasTree& tree = CanvasTree::Current();
    std::vector<std::string> texts;
    for (const int index : tree.DrawOrder()) {
        std::string text = VisibleText(tree, tree.Nodes()[index]);
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace engine
