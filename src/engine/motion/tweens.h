// The tweens that can be made: of plain values, of a scene object's placement, and of colours and fills.
//
//     motion::Sequence::Create()
//         .Append(motion::Scale(card, 1, 0.3f).SetEase(motion::Ease::OutBack))
//         .Join(motion::Fade(*group, 1, 0.2f))
//         .SetUnscaled();
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/motion/tween.h"

namespace engine {
class SceneObject;
}

namespace engine::motion {

// Plain values. These have no target: give them an owner if the functions capture one.

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
Tween Value(float start, float end, float duration, std::function<void(float)> set);

// Placement. The target is the scene object. The two-dimensional channels ignore z.

enum class Channel { Position, LocalPosition, AnchoredPosition, Scale, Rotation, LocalRotation, Size };
enum class Axis { X, Y, Z };
enum class Turn { Shortest, Full };  // Full goes through the whole difference of the angles, 360 and beyond

Tween To(SceneObject& object, Channel channel, Vec3 end, float duration);
Tween To(SceneObject& object, Channel channel, Axis axis, float end, float duration);  // leaves the other axes free

Tween Move(SceneObject& object, Vec3 end, float duration);
Tween LocalMove(SceneObject& object, Vec3 end, float duration);
Tween AnchoredMove(SceneObject& object, Vec2 end, float duration);
Tween Scale(SceneObject& object, Vec3 end, float duration);
Tween Scale(SceneObject& object, float end, float duration);
Tween Resize(SceneObject& object, Vec2 sizeDelta, float duration);
Tween Rotate(SceneObject& object, Vec3 end, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(SceneObject& object, Vec3 end, float duration, Turn turn = Turn::Shortest);

// Swings out by punch and dies away. Vibrato is swings a second; elasticity (0 to 1) is how far they go backwards.
Tween Punch(SceneObject& object, Channel channel, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

struct ShakeOptions {
    int vibrato = 10;       // jolts a second
    float randomness = 90;  // degrees by which a jolt may miss the direction opposite the last
    bool snapping = false;  // to whole numbers
    bool fadeOut = true;
};
Tween Shake(SceneObject& object, Channel channel, Vec3 strength, float duration, ShakeOptions options = {});

// To end, in that many arcs of that height. Linear unless an ease is set.
Tween Jump(SceneObject& object, Channel channel, Vec3 end, float height, int jumps, float duration);
// At an even speed from where the object is, along a Catmull-Rom curve through the points.
Tween Path(SceneObject& object, Channel channel, std::vector<Vec3> points, float duration, int resolution = 10);

// Looks, of any component that has them. The target is the component.

template <class T>
Tween Tint(T& graphic, Color end, float duration) {
    return To([&graphic] { return graphic.GetColor(); }, [&graphic](Color color) { graphic.SetColor(color); }, end,
              duration)
        .SetTarget(graphic);
}

template <class T>
Tween Fade(T& faded, float end, float duration) {
    if constexpr (requires { faded.SetAlpha(end); }) {
        return To([&faded] { return faded.Alpha(); }, [&faded](float alpha) { faded.SetAlpha(alpha); }, end, duration)
            .SetTarget(faded);
    } else {
        const auto set = [&faded](float alpha) { faded.SetColor(faded.GetColor().WithAlpha(alpha)); };
        return To([&faded] { return faded.GetColor().a; }, set, end, duration).SetTarget(faded);
    }
}

template <class T>
Tween Fill(T& image, float end, float duration) {
    return To([&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, end,
              duration)
        .SetTarget(image);
}

}  // namespace engine::motion
