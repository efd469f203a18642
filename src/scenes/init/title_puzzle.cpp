/*
 * Draws a looping animation of arrows that appear on a grid of dots and then slide away. Each
 * arrow is a component that turns its corners into legs along one track, measured in distance from
 * the tail. Every frame it works out from its own clock where its tail and head are on that track,
 * and each leg shows the stretch between them. Place in the list sets the delay, so the order of
 * the designs is also the order of leaving.
 */
#include "scenes/init/title_puzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

constexpr Vec2Int kGrid{7, 5};
constexpr float kCellSize = 108;
constexpr float kLineWidth = 24;
constexpr float kHeadSize = 68;
constexpr float kDotSize = 14;
constexpr float kExitRun = 4000;  // beyond the edge of any window

// Seconds. The last arrow is on its way as the shortest load ends.
constexpr float kDrawSeconds = 0.6f;
constexpr float kDrawStagger = 0.06f;
constexpr float kFirstExit = 3;
constexpr float kExitStagger = 0.3f;
constexpr float kExitSeconds = 1.1f;
// Must outlast the last exit. The eighth arrow has place 7, so it leaves at 3 + 7 * 0.3 = 5.1 s
// and is gone at 6.2 s, which leaves 0.4 s of bare dots before the loop restarts.
constexpr float kLoopSeconds = 6.6f;

struct ArrowDesign {
    Color color;
    std::vector<Vec2> corners;  // cells, from the tail to the head
};

// In the order in which they can leave.
std::vector<ArrowDesign> Designs() {
    // Paths cross, so entries can't be swapped freely. The first blue arrow leaves from {0, 3}
    // through {0, 4}, where the first pink one lies, and the lemon one crosses cells of four
    // others.
    constexpr Color kPink = Color::Hex(0xFF9ECD);
    constexpr Color kViolet = Color::Hex(0xD7A6FF);
    constexpr Color kBlue = Color::Hex(0x70D3FF);
    constexpr Color kMint = Color::Hex(0x7BE0A8);
    constexpr Color kLemon = Color::Hex(0xF5F0A0);
    return {
        {kPink, {{2, 4}, {2, 3}, {1, 3}, {1, 4}, {0, 4}}},
        {kViolet, {{4, 2}, {4, 4}, {6, 4}}},
        {kBlue, {{2, 0}, {0, 0}, {0, 3}}},
        {kit::kGold, {{3, 0}, {3, 4}}},
        {kPink, {{4, 1}, {4, 0}, {6, 0}}},
        {kMint, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}},
        {kBlue, {{5, 1}, {6, 1}}},
        {kLemon, {{5, 3}, {6, 3}, {6, 2}, {5, 2}}},
    };
}

// Puts the middle of the grid at the origin: cell {3, 2} lands on {0, 0} and cell {0, 0} on {-324,
// -216}.
Vec2 PositionOf(Vec2 cell) {
    return (cell - Vec2(kGrid - 1) / 2.f) * kCellSize;
}

// An arrow is a stretch of its track, which runs from its tail along its body and on out of the screen.
class TitleArrow final : public Component {
public:
    // A design needs at least two corners, or there is no last leg to extend.
    void Build(const ArrowDesign& design, int place) {
        turn = static_cast<float>(place);
        for (std::size_t i = 1; i < design.corners.size(); ++i) {
            const Vec2 start = PositionOf(design.corners[i - 1]);
            const Vec2 run = PositionOf(design.corners[i]) - start;
            // Legs run along one axis, so one of the two parts is zero and the sum is the length.
            // A diagonal leg would get a wrong length, and a repeated corner would divide by zero.
            const float length = std::abs(run.x + run.y);
            SceneObject& line = kit::Shape(Object(), "Line", {}, design.color)->Object();
            legs.push_back({line, start, run / length, bodyLength, bodyLength + length});
            bodyLength += length;
        }
        // Just the track grows, not bodyLength, so the arrow keeps its size while it slides out.
        // The arrow from {5, 1} to {6, 1} has a body of 108 and a track of 4108.
        legs.back().to += kExitRun;
        head = kit::Picture(Object(), "loading/arrow_head", kit::Sized(Vec2(kHeadSize)), design.color)->Object();
        Pose();
    }

private:
    struct Leg {
        Ref<SceneObject> line;
        Vec2 start;
        Vec2 direction;
        float from;  // distances along the track
        float to;

        // Distances outside the leg are clamped to its ends, so a leg that the arrow fully covers
        // yields its two corners.
        Vec2 PointAt(float distance) const { return start + direction * (std::clamp(distance, from, to) - from); }
    };

    void OnUpdate() override {
        // A long frame, as while a scene is built, must not swallow the animation.
        time = std::fmod(time + std::min(Time::UnscaledDelta(), Time::kMaxDelta), kLoopSeconds);
        Pose();
    }

    void Pose() const {
        const float drawn = Clamp01((time - turn * kDrawStagger) / kDrawSeconds);
        const float gone = Clamp01((time - kFirstExit - turn * kExitStagger) / kExitSeconds);
        // Squaring makes the arrow start slowly and speed up: halfway through its exit it has
        // moved 1000 of 4000 units.
        const float tailAt = gone * gone * kExitRun;
        // Drawing does the opposite and slows down: at half time three quarters of the body are
        // out. Once drawn, the head stays one body length ahead of the tail.
        const float headAt = tailAt + drawn * (2 - drawn) * bodyLength;
        // The head grows over the first 68 units, and at distance 0, where no leg has placed it
        // yet, its scale is 0.
        head->SetLocalScale(Clamp01(headAt / kHeadSize));
        for (const Leg& leg : legs) PoseLeg(leg, tailAt, headAt);
    }

    void PoseLeg(const Leg& leg, float tailAt, float headAt) const {
        const bool isReached = headAt > leg.from;
        const Vec2 back = leg.PointAt(tailAt);
        const Vec2 front = leg.PointAt(headAt);
        // A leg shows from the moment the head enters it until the tail has left it.
        leg.line->SetActive(isReached && tailAt < leg.to);
        leg.line->SetAnchoredPosition((back + front) / 2.f);
        // The added width gives the line its thickness and also lengthens it by 12 at both ends,
        // so that two legs fill the corner where they meet. A leg of one cell measures 132 by 24.
        leg.line->SetSizeDelta(Vec2(std::abs(front.x - back.x), std::abs(front.y - back.y)) + kLineWidth);
        if (!isReached) return;
        // Legs are posed in track order, so the last one reached has the final say on where the
        // head is and which way it points.
        head->SetAnchoredPosition(front);
        head->SetLocalEulerAngles({0, 0, std::atan2(leg.direction.y, leg.direction.x) * kRadToDeg});
    }

    std::vector<Leg> legs;
    Ref<SceneObject> head;
    float bodyLength = 0;
    float turn = 0;
    // Each arrow has its own clock. They stay in step because they are built together and add the
    // same capped deltas.
    float time = 0;
};

}  // namespace

void BuildTitlePuzzle(SceneObject& parent) {
    for (int y = 0; y < kGrid.y; ++y) {
        for (int x = 0; x < kGrid.x; ++x) {
            kit::Shape(parent, "Dot", kit::Center(PositionOf(Vec2(x, y)), Vec2(kDotSize)), kit::kLilac);
        }
    }
    int place = 0;
    for (const ArrowDesign& design : Designs()) {
        kit::Node(parent, "Arrow").AddComponent<TitleArrow>()->Build(design, place++);
    }
}

}  // namespace Varnholt
