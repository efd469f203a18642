// The pool, the flight, and the room that the texts in the air share.
#include "game/feedback/rising_texts.h"

#include <algorithm>
#include <span>

#include "core/extensions/random_extensions.h"
#include "engine/base/time.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/text/text_mesh.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {
namespace {

constexpr float kPooledFontSize = 5;
constexpr int kTextSortingOrder = 10;

constexpr float kEmsOfOutline = 0.18f;  // each side, at an outline width of 1
constexpr float kGap = 0.08f;           // world units between two texts
constexpr float kViewInset = 0.02f;     // of the view's height, kept clear at its edges
constexpr float kLargestShare = 0.9f;   // of the view's width or height that one text may take

struct Box {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Box Moved(Vec2 by) const { return {min + by, max + by}; }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool IsInside(const Box& other) const {
        return min.x >= other.min.x && min.y >= other.min.y && max.x <= other.max.x && max.y <= other.max.y;
    }
};

// One text in the air. Its tween lifts it; the room it is given is kept in `offset` from frame to frame, so that a text
// pushed aside stays aside instead of wavering back and forth.
struct Flying {
    Ref<TextMesh> text;
    Vec3 origin;
    float scale = 1;
    float outlineWidth = 0;
    bool holdsItsPlace = false;
    std::shared_ptr<float> lift = std::make_shared<float>(0.f);
    Vec2 offset{0};
};

struct Room {
    std::vector<Flying> flying;  // in the order they were launched
    int64_t laidOutInFrame = -1;
};
Static<Room> room;

std::optional<Box> ViewBox() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->Orthographic()) return std::nullopt;
    const Vec2 center(camera->Object().Position());
    const Vec2 half(camera->OrthographicSize() * camera->Aspect(), camera->OrthographicSize());
    const float inset = 2 * camera->OrthographicSize() * kViewInset;
    return Box{center - half + Vec2(inset), center + half - Vec2(inset)};
}

// The shortest move along one axis that takes the box clear of every other, inside the view; nothing when there is
// none. Only the others that it overlaps across that axis are in its way.
std::optional<float> SlideClear(const Box& box, std::span<const Box> others, int axis, const std::optional<Box>& view) {
    const int across = 1 - axis;
    std::vector<float> slides{0};
    for (const Box& other : others) {
        if (box.max[across] <= other.min[across] || other.max[across] <= box.min[across]) continue;
        slides.push_back(other.max[axis] + kGap - box.min[axis]);
        slides.push_back(other.min[axis] - kGap - box.max[axis]);
    }
    std::ranges::sort(slides, {}, [](float slide) { return std::abs(slide); });
    for (const float slide : slides) {
        Vec2 way{0};
        way[axis] = slide;
        const Box moved = box.Moved(way);
        if (view && (moved.min[axis] < view->min[axis] || moved.max[axis] > view->max[axis]) && slide != 0) continue;
        if (std::ranges::none_of(others, [&](const Box& other) { return moved.Overlaps(other); })) return slide;
    }
    return std::nullopt;
}

// Up or down, or to one side, whichever is shorter; where neither way is clear the text stays where it is.
Vec2 WayClear(const Box& box, std::span<const Box> others, const std::optional<Box>& view) {
    const std::optional<float> sideways = SlideClear(box, others, 0, view);
    const std::optional<float> upOrDown = SlideClear(box, others, 1, view);
    if (sideways && (!upOrDown || std::abs(*sideways) < std::abs(*upOrDown))) return {*sideways, 0};
    if (upOrDown) return {0, *upOrDown};
    return Vec2(0);
}

Vec2 IntoView(const Box& box, const Box& view) {
    Vec2 way{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (box.Size()[axis] >= view.Size()[axis]) {
            way[axis] = (view.min[axis] + view.max[axis] - box.min[axis] - box.max[axis]) / 2;
        } else if (box.min[axis] < view.min[axis]) {
            way[axis] = view.min[axis] - box.min[axis];
        } else if (box.max[axis] > view.max[axis]) {
            way[axis] = view.max[axis] - box.max[axis];
        }
    }
    return way;
}

// Sizes the text to what the view can hold, and answers the box it covers at its own position.
Box Measure(Flying& flying, const std::optional<Box>& view) {
    TextMesh& text = *flying.text;
    const float pad = text.FontSize() * flying.outlineWidth * kEmsOfOutline;
    Vec2 size = Vec2(text.PreferredWidth() + 2 * pad, text.PreferredHeight(0) + 2 * pad) / TextMesh::kPointsPerUnit;
    float scale = flying.scale;
    if (view && size.x > 0 && size.y > 0) {
        scale *= std::min({1.f, kLargestShare * view->Size().x / (size.x * scale),
                           kLargestShare * view->Size().y / (size.y * scale)});
    }
    text.Object().SetLocalScale(scale);
    size *= scale;
    const Vec2 center = Vec2(flying.origin) + Vec2(0, *flying.lift) + flying.offset;
    return {center - size / 2.f, center + size / 2.f};
}

// Those that hold their place first, then the rest in the order they came; each keeps clear of those before it.
void LayOutFlyingTexts() {
    std::erase_if(room->flying,
                  [](const Flying& flying) { return !flying.text || !flying.text->Object().ActiveSelf(); });
    if (room->flying.empty()) return;
    std::ranges::stable_partition(room->flying, &Flying::holdsItsPlace);

    const std::optional<Box> view = ViewBox();
    std::vector<Box> placed;
    for (Flying& flying : room->flying) {
        Box box = Measure(flying, view);
        if (view) {
            const Vec2 way = IntoView(box, *view);
            flying.offset += way;
            box = box.Moved(way);
        }
        const Vec2 way = WayClear(box, placed, view);
        flying.offset += way;
        box = box.Moved(way);
        placed.push_back(box);
        flying.text->Object().SetPosition(Vec3((box.min + box.max) / 2.f, flying.origin.z));
    }
}

}  // namespace

TextMesh& RisingTexts::GetPooledText() {
    Ref<TextMesh> text;
    while (!text && !textPool.empty()) {
        text = textPool.front();
        textPool.pop_front();
    }
    if (!text) {
        text = SceneObject::Create(textName).AddComponent<TextMesh>();
        text->SetFontSize(kPooledFontSize);
        text->SetAlignment(TextAlignment::Center);
        text->SetSortingOrder(kTextSortingOrder);
    }
    if (customFontAsset) text->SetFont(*customFontAsset);
    text->Object().SetActive(true);
    return *text;
}

void RisingTexts::ReturnToPool(Ref<TextMesh> text) {
    if (!text) return;
    std::erase_if(room->flying, [&text](const Flying& flying) { return flying.text == text; });
    text->Object().SetActive(false);
    textPool.push_back(text);
}

void RisingTexts::OnDestroy() {
    for (const Ref<TextMesh>& text : std::exchange(textPool, {})) {
        if (text) text->Object().Destroy();
    }
}

motion::Tween RisingTexts::Launch(std::string_view words, Vec3 position, float scale, Color outline,
                                  const Flight& flight) {
    TextMesh& text = GetPooledText();
    text.SetText(words);
    text.SetColor(Color::White);
    text.SetFontSize(0);
    text.SetOutlineColor(outline);
    text.SetOutlineWidth(flight.outlineWidth);
    text.Object().SetPosition(position);
    text.Object().SetLocalScale(scale);

    Flying& flying = room->flying.emplace_back(Flying{.text = text,
                                                      .origin = position,
                                                      .scale = scale,
                                                      .outlineWidth = flight.outlineWidth,
                                                      .holdsItsPlace = flight.holdsItsPlace});
    const auto setFontSize = [&text](float size) { text.SetFontSize(size); };
    const auto setLift = [lift = flying.lift](float height) { *lift = height; };
    return motion::Sequence::Create()
        .Append(motion::Value(0, flight.rise * scale, flight.seconds, setLift))
        .Join(motion::Value(0, flight.fontSize, flight.growSeconds, setFontSize).SetEase(motion::Ease::OutBack))
        // The outline fades with the text. It starts slowly, so that the words can be read once they are full size.
        .Join(motion::Fade(text, 0, flight.seconds).SetEase(motion::Ease::InQuad))
        .SetTarget(text)
        .SetOwner(*this)
        .OnComplete([this, &text] { ReturnToPool(text); });
}

// Once a frame, after the tweens, for the texts of every kind together.
void RisingTexts::OnLateUpdate() {
    if (std::exchange(room->laidOutInFrame, Time::FrameCount()) == Time::FrameCount()) return;
    LayOutFlyingTexts();
}

void RisingTexts::PlayOneOf(const std::vector<AudioClip>& sounds) {
    if (!sounds.empty()) AudioController::PlaySound(CoreExtensions::GetRandomItem(sounds));
}

}  // namespace Varnholt
