/*
 * Builds tweens out of a getter, a setter, an end value and a duration, with floats, vectors and
 * colours alike carried as a Vec4. Tweens of a scene object go through Read and Write, which turn
 * a Channel into the matching accessor. Punch, Shake, Jump and Path also supply a shape, a
 * function of start, end and progress that gives the value to write. Launching moves the animation
 * away, so whatever is set on it directly has to be set before that.
 */
#include "engine/motion/tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/random.h"
#include "engine/motion/animation.h"
#include "engine/scene/scene_object.h"

namespace engine::motion {
namespace {

using Animated = std::unique_ptr<ValueAnimation>;

// The setter must pick out the same components that the getter filled, as nothing in the Vec4
// tells which of them count. A negative duration becomes 0.
Animated Animate(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration) {
    auto animation = std::make_unique<ValueAnimation>();
    animation->get = std::move(get);
    animation->set = std::move(set);
    animation->end = end;
    animation->duration = std::max(duration, 0.f);
    return animation;
}

// The two-dimensional channels come back with z at 0, so that one getter type serves them all.
Vec3 Read(const SceneObject& object, Channel channel) {
    switch (channel) {
        case Channel::Position: return object.Position();
        case Channel::LocalPosition: return object.LocalPosition();
        case Channel::AnchoredPosition: return {object.AnchoredPosition(), 0};
        case Channel::Scale: return object.LocalScale();
        case Channel::Rotation: return object.EulerAngles();
        case Channel::LocalRotation: return object.LocalEulerAngles();
        case Channel::Size: return {object.SizeDelta(), 0};
    }
    return {};
}

void Write(SceneObject& object, Channel channel, Vec3 value) {
    switch (channel) {
        case Channel::Position: return object.SetPosition(value);
        case Channel::LocalPosition: return object.SetLocalPosition(value);
        case Channel::AnchoredPosition: return object.SetAnchoredPosition(value);
        case Channel::Scale: return object.SetLocalScale(value);
        case Channel::Rotation: return object.SetEulerAngles(value);
        case Channel::LocalRotation: return object.SetLocalEulerAngles(value);
        case Channel::Size: return object.SetSizeDelta(value);
    }
}

// Both functions hold a bare reference to the object. The id in target and subject ties the tween
// to the object's life, so that it ends before the reference can dangle.
Animated Animate(SceneObject& object, Channel channel, Vec3 end, float duration) {
    auto animation = Animate([&object, channel] { return Vec4(Read(object, channel), 0); },
                             [&object, channel](Vec4 value) { Write(object, channel, value); }, {end, 0}, duration);
    animation->target = animation->subject = object.Id();
    return animation;
}

// The ease is put in before launching, so a SetEase on the returned handle can still replace it.
Tween Launch(Animated animation, Ease ease, ValueAnimation::Shape shape) {
    animation->ease = ease;
    animation->shape = std::move(shape);
    return Animation::Launch(std::move(animation));
}

Tween TurnTo(SceneObject& object, Channel channel, Vec3 end, float duration, Turn turn) {
    auto animation = Animate(object, channel, end, duration);
    animation->takesShortestTurn = turn == Turn::Shortest;
    return Animation::Launch(std::move(animation));
}

int SwingCount(int vibrato, float duration) {
    return Clamp(FloorToInt(vibrato * duration), 2, 1000);
}

// Visits the offsets in turn, from rest and back to it. A motion that slows spends longer on each than on the last.
Vec4 Visit(const std::vector<Vec3>& offsets, float t, bool slows) {
    const auto count = static_cast<float>(offsets.size());
    // The moment at which a step begins, as a fraction of the whole. With four offsets, a slowing
    // motion has its bounds at 0, 0.1, 0.3, 0.6 and 1, and an even one at every quarter.
    const auto timeOf = [&](float step) { return slows ? step * (step + 1) / (count * (count + 1)) : step / count; };
    // The search stops at the last offset, so a t above 1 from an overshooting ease does not run
    // past the vector.
    size_t step = 0;
    while (step + 1 < offsets.size() && t > timeOf(step + 1)) ++step;
    // Each leg starts fast and settles into its offset. The first leg starts from zero, and the
    // return to rest relies on the last offset being zero.
    const float within = Evaluate(Ease::OutQuad, InverseLerp(timeOf(step), timeOf(step + 1), t));
    return {LerpUnclamped(step == 0 ? Vec3(0) : offsets[step - 1], offsets[step], within), 0};
}

// Runs from b at t = 0 to c at t = 1; a and d only bend the curve between them.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

// A curve flattened into points, each with its distance along the line from the start, so that
// equal fractions cover equal lengths however unevenly the knots lie. It needs at least one knot.
class Polyline {
public:
    Polyline(const std::vector<Vec3>& knots, int resolution) {
        // Clamping repeats the end knots, which gives the first and last stretches the outer
        // neighbours they lack.
        const auto knot = [&](int index) { return knots[Clamp(index, 0, static_cast<int>(knots.size()) - 1)]; };
        for (int i = 0; i + 1 < static_cast<int>(knots.size()); ++i) {
            // Each stretch adds its start but not its end, which the next one adds; the final knot
            // follows after the loop. Three knots at a resolution of 10 make 21 points.
            for (int step = 0; step < resolution; ++step) {
                Add(CatmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), static_cast<float>(step) / resolution));
            }
        }
        Add(knots.back());
    }

    Vec3 At(float fraction) const {
        const float distance = Clamp01(fraction) * distances.back();
        // The first distance is 0, so next is at least 1 and next - 1 is a valid index. With
        // distances 0, 2 and 6, a fraction of 0.5 means 3, a quarter of the way from the second
        // point to the third. Looking for a strictly greater distance also skips stretches of no
        // length.
        const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == points.size()) return points.back();
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

private:
    void Add(Vec3 point) {
        distances.push_back(points.empty() ? 0 : distances.back() + Distance(points.back(), point));
        points.push_back(point);
    }

    std::vector<Vec3> points;
    std::vector<float> distances;
};

}  // namespace

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Animation::Launch(Animate([get] { return Vec4(get()); }, [set](Vec4 v) { set(v.x); }, Vec4(end), duration));
}

Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Animation::Launch(Animate([get] { return Vec4(get(), 0); }, [set](Vec4 v) { set(v); }, {end, 0}, duration));
}

Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    const auto pack = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    const auto apply = [set](Vec4 v) { set({v.x, v.y, v.z, v.w}); };
    return Animation::Launch(Animate([=] { return pack(get()); }, apply, pack(end), duration));
}

// The getter returns a constant, so the tween starts from it whatever the setter has written
// since.
Tween Value(float start, float end, float duration, std::function<void(float)> set) {
    return To([start] { return start; }, std::move(set), end, duration);
}

Tween To(SceneObject& object, Channel channel, Vec3 end, float duration) {
    return Animation::Launch(Animate(object, channel, end, duration));
}

Tween To(SceneObject& object, Channel channel, Axis axis, float end, float duration) {
    auto animation = Animate(object, channel, Vec3(end), duration);
    // The other two components are read afresh at each write, so tweens on different axes of one
    // channel can run side by side without undoing each other.
    animation->set = [&object, channel, index = static_cast<int>(axis)](Vec4 value) {
        Vec3 current = Read(object, channel);
        current[index] = value[index];
        Write(object, channel, current);
    };
    return Animation::Launch(std::move(animation));
}

Tween Move(SceneObject& object, Vec3 end, float duration) {
    return To(object, Channel::Position, end, duration);
}
Tween LocalMove(SceneObject& object, Vec3 end, float duration) {
    return To(object, Channel::LocalPosition, end, duration);
}
Tween AnchoredMove(SceneObject& object, Vec2 end, float duration) {
    return To(object, Channel::AnchoredPosition, {end, 0}, duration);
}
Tween Scale(SceneObject& object, Vec3 end, float duration) {
    return To(object, Channel::Scale, end, duration);
}
Tween Scale(SceneObject& object, float end, float duration) {
    return Scale(object, Vec3(end), duration);
}
Tween Resize(SceneObject& object, Vec2 sizeDelta, float duration) {
    return To(object, Channel::Size, {sizeDelta, 0}, duration);
}
Tween Rotate(SceneObject& object, Vec3 end, float duration, Turn turn) {
    return TurnTo(object, Channel::Rotation, end, duration, turn);
}
Tween LocalRotate(SceneObject& object, Vec3 end, float duration, Turn turn) {
    return TurnTo(object, Channel::LocalRotation, end, duration, turn);
}

Tween Punch(SceneObject& object, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, duration);
    std::vector<Vec3> offsets(count);
    // The last offset keeps its zero, which brings the object back to its start. A count of 5 with
    // full elasticity gives 1, -0.8, 0.6, -0.4 and 0 times the punch.
    for (int i = 0; i + 1 < count; ++i) {
        offsets[i] = punch * (1 - static_cast<float>(i) / count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
    }
    return Launch(Animate(object, channel, {}, duration), Ease::Linear,
                  [offsets](Vec4 start, Vec4, float t) { return start + Visit(offsets, t, true); });
}

Tween Shake(SceneObject& object, Channel channel, Vec3 strength, float duration, ShakeOptions options) {
    const int count = SwingCount(options.vibrato, duration);
    std::vector<Vec3> offsets(count);
    float degrees = Random::Range(0.f, 360.f);
    for (int i = 0; i + 1 < count; ++i) {
        // Each jolt goes roughly opposite to the one before; with a randomness of 0 they all lie
        // on one line.
        degrees += 180 + Random::Range(-options.randomness, options.randomness);
        const float across = std::cos(degrees * kDegToRad);
        // X and z share the cosine, so a strength with either of them at zero gives a flat shake.
        const Vec3 direction{across, std::sin(degrees * kDegToRad), across};
        offsets[i] = direction * strength * (options.fadeOut ? 1 - static_cast<float>(i) / count : 1);
    }
    return Launch(Animate(object, channel, {}, duration), Ease::Linear, [offsets, options](Vec4 start, Vec4, float t) {
        const Vec4 offset = Visit(offsets, t, options.fadeOut);
        // Only the offset is rounded, so a start value with a fraction keeps it.
        return start + (options.snapping ? glm::round(offset) : offset);
    });
}

Tween Jump(SceneObject& object, Channel channel, Vec3 end, float height, int jumps, float duration) {
    return Launch(Animate(object, channel, end, duration), Ease::Linear, [=](Vec4 from, Vec4 to, float t) {
        // Progress within the current arc, from 0 to 1. The parabola below is zero at both ends
        // and 1 in the middle: with two jumps, t = 0.25 is the top of the first. A jump count
        // below 1 is taken as 1.
        const float arc = Repeat(Clamp01(t) * std::max(jumps, 1), 1);
        return LerpUnclamped(from, to, t) + Vec4(0, 4 * arc * (1 - arc) * height, 0, 0);
    });
}

Tween Path(SceneObject& object, Channel channel, std::vector<Vec3> points, float duration, int resolution) {
    // The curve starts where the object is when the tween begins, so it is laid out then.
    auto shape = [points, resolution, line = std::optional<Polyline>()](Vec4 start, Vec4, float t) mutable {
        // Done on the first evaluation only, and kept for the later ones. Putting the start in
        // front also ensures the knot that Polyline needs; if the first point is the start
        // already, it is not doubled.
        if (!line) {
            if (points.empty() || points.front() != Vec3(start)) points.insert(points.begin(), start);
            line.emplace(points, std::max(resolution, 1));
        }
        return Vec4(line->At(t), 0);
    };
    return Launch(Animate(object, channel, {}, duration), kDefaultEase, std::move(shape));
}

}  // namespace engine::motion
