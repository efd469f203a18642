/*
 * Lays out the menu's map and supplies the template for its level nodes. BuildLevelMap draws the
 * track first, so that it lies beneath, then places one empty stop per entry of kStops and lists
 * the stops in the panel, the current level first. The nodes are made separately, by calling what
 * MapNodeTemplate returns. Track and stops both read kStops, so moving a stop moves its bends too.
 */
#include "scenes/menu/level_map.h"

#include "engine/ui/canvas_group.h"
#include "game/menu/map_level_behavior.h"
#include "game/menu/static_map_panel.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

// x in units from the middle; y as a share of the map's height, so that a taller screen spreads the nodes out.
constexpr Vec2 kStops[] = {{0, 0}, {-170, 0.23f}, {170, 0.42f}, {-170, 0.61f}, {110, 0.8f}};
constexpr float kTrackWidth = 30;
constexpr Color kTrack = Color::Hex(0x323A72);
constexpr Vec2 kNodeSize{160, 172};
constexpr float kCurrentStopScale = 1.2f;

// Height comes from the anchors and width from the size, so a piece must run straight across or
// straight up, with from.y no greater than to.y. From {0, 0} to {-170, 0} it is centred at x -85,
// 200 wide and 30 high. The extra track width makes neighbours overlap in a full square at each
// corner.
void AddTrack(SceneObject& map, Vec2 from, Vec2 to) {
    const Place place{
        {0.5f, from.y}, {0.5f, to.y}, {(from.x + to.x) / 2, 0}, {std::abs(to.x - from.x) + kTrackWidth, kTrackWidth}};
    Shape(map, "Track", place, kTrack);
}

// Sideways out of each node, then up into the next.
void BuildTrack(SceneObject& map) {
    Vec2 from = kStops[0];
    for (const Vec2& to : std::span(kStops).subspan(1)) {
        const Vec2 corner{to.x, from.y};
        AddTrack(map, from, corner);
        AddTrack(map, corner, to);
        from = to;
    }
    // The track runs on past the last stop, at 0.8, to 0.96 of the height. The arrow head's art
    // points right, so 90 degrees turn it up.
    const Vec2 tip{from.x, 0.96f};
    AddTrack(map, from, tip);
    Picture(map, "menu/arrow_head", At({0.5f, tip.y}, {tip.x, 0}, {84, 84}), kTrack)
        ->Object()
        .SetLocalEulerAngles({0, 0, 90});
}

// The back image and number start empty. The type decides the closed sprite and the flame badge;
// the current sprite is the same for both.
Ref<SceneObject> BuildNode(SceneObject* parent, LevelType type) {
    SceneObject& root = SceneObject::Create("Map Node", parent);
    const ButtonParts parts = BareButton(root, "MapLevel", Sized(kNodeSize));
    const auto node = root.AddComponent<MapLevelBehavior>();
    node->button = parts;
    node->backImage = Picture(*parts.body, {}, Fill());
    node->levelNumber = Text(*parts.body, {}, Center({0, 6}, {124, 100}), 62);
    node->closedBackSprite = Sprite(type == LevelType::Hard ? "menu/node_hard" : "menu/node_easy");
    node->currentBackSprite = Sprite("menu/node_current");
    node->scaleMax = 1.06f;
    node->scaleSpeed = 1.3f;
    if (type == LevelType::Hard) {
        const auto badge = Shape(*parts.body, "Hard", TopRight({-18, -18}, {60, 60}), kCard);
        Picture(badge->Object(), "icons/flame", Fill(9), kAlert);
    }
    return root;
}

}  // namespace

Ref<StaticMapPanel> BuildLevelMap(SceneObject& parent, const Place& place) {
    SceneObject& map = Node(parent, "Map", place);
    BuildTrack(map);

    const auto panel = map.AddComponent<StaticMapPanel>();
    for (const Vec2& at : kStops) {
        SceneObject& stop = Node(map, "Stop", At({0.5f, at.y}, {at.x, 0}, {}));
        // An empty list marks the first stop, the current level, so this test has to come before
        // the push_back below.
        if (panel->mapElementPositions.empty()) {
            stop.SetLocalScale(kCurrentStopScale);
        } else {
            stop.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);  // a later level is only a picture
        }
        panel->mapElementPositions.push_back(stop);
    }
    return panel;
}

Template<> MapNodeTemplate(LevelType type) {
    // The type is captured by value, because the template is called after this function has
    // returned.
    return [type](SceneObject* parent) { return BuildNode(parent, type); };
}

}  // namespace Varnholt
