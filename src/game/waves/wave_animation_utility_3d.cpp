// The four waves differ in how they measure distance and in what each element does when its turn comes.
#include "game/waves/wave_animation_utility_3d.h"

#include <algorithm>
#include <cstdlib>

#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Varnholt {
namespace {

using motion::Sequence;
using Elements = WaveAnimationUtility3D::Elements;

// With the default pulse of 0.35 seconds, the first tween takes 0.14 and the way back 0.21.
constexpr float kRippleRiseShare = 0.4f;  // of a pulse

// Gathers the elements with their distances first, so that the farthest is known before any delay
// is worked out. Play() then builds one sequence for each member. It uses the members only during
// the call, so the wave itself may be a local of the caller.
struct Wave {
    struct Member {
        SceneObject* element;
        float distance;
    };

    std::vector<Member> members;
    float farthest = 0;

    // The reference has to be checked for null by the caller, because Play() dereferences the
    // pointer kept here.
    void Add(const Ref<SceneObject>& element, float distance) {
        members.push_back({element.Get(), distance});
        farthest = std::max(farthest, distance);
    }

    // The distance to divide by.
    float Reach() const { return farthest > 0 ? farthest : 1; }

    // `animate(sequence, element, distance)` appends what an element does after its wait.
    void Play(Vec3 startScale, float waitPerUnit, auto animate) const {
        // With no members there is no last sequence to carry the completion callback.
        if (members.empty()) return;
        std::vector<Sequence> sequences;
        for (const auto& [element, distance] : members) {
            // Stops what an earlier wave still runs on this element, or both would write its
            // scale. SetTarget() below ties the new sequence to the element for the same purpose.
            motion::Kill(*element);
            element->SetLocalScale(startScale);
            sequences.push_back(Sequence::Create().AppendInterval(distance * waitPerUnit));
            sequences.back().SetTarget(*element);
            // The sequence is passed by value, so this relies on copies of a Sequence being
            // handles to the same one.
            animate(sequences.back(), *element, distance);
        }
        // Of those that end together, the one that is run last: the others have their end values by then.
        const auto last = std::find_if(members.rbegin(), members.rend(),
                                       [this](const Member& member) { return member.distance == farthest; });
        // Turns the reverse iterator into an index: with 5 members and the farthest at index 3,
        // rend - last is 4, less 1 gives 3. The exact comparison above is sound because `farthest`
        // is a copy of one member's distance. The callback holds copies of all the sequences, so
        // it is attached only after the loop has collected them.
        sequences[members.rend() - last - 1].OnComplete(
            [sequences]() mutable { WaveAnimationUtility3D::EffectDone(sequences); });
    }
};

// Distances are taken between local positions, so the origin has to be given in the space of the
// elements' parent.
Wave RadialWave(Elements elements, Vec3 origin) {
    Wave wave;
    for (const Ref<SceneObject>& element : elements) {
        if (element) wave.Add(element, Distance(element->LocalPosition(), origin));
    }
    return wave;
}

// The distance is the larger of the two offsets, which makes the rings square. In a grid 5 wide,
// index 19 is cell (4, 3), and from an origin at (2, 2) it lies on ring 2.
Wave RingWave(Elements elements, GridCell originCell, int gridWidth) {
    Wave wave;
    for (int index = 0; index < std::ssize(elements); ++index) {
        // Without a width the elements count as a single row, which also avoids dividing by zero.
        const GridCell cell = gridWidth == 0 ? GridCell(index, 0) : GridCell(index % gridWidth, index / gridWidth);
        const int ring = std::max(std::abs(cell.x - originCell.x), std::abs(cell.y - originCell.y));
        // A destroyed element still uses up its index, so those after it keep their cells.
        if (elements[index]) wave.Add(elements[index], static_cast<float>(ring));
    }
    return wave;
}

}  // namespace

void WaveAnimationUtility3D::PlayRipplePulseAnimation(Elements elements, GridCell originCell, int gridWidth,
                                                      const std::optional<RadialWaveConfig>& config) {
    const RadialWaveConfig ripple = config.value_or(RadialWaveConfig());
    const Vec3 rest = ripple.RestScale.value_or(Vec3(1));
    const float riseSeconds = ripple.PulseDuration * kRippleRiseShare;
    const Wave wave = RingWave(elements, originCell, gridWidth);
    // The farthest ring waits the full propagation time whatever the grid's size. With 0.6 seconds
    // and 3 rings, the rings start at 0.2, 0.4 and 0.6, and the last pulse ends at 0.95 by
    // default.
    wave.Play(rest, ripple.WavePropagationTime / wave.Reach(), [&](Sequence sequence, SceneObject& element, float) {
        sequence.Append(motion::Scale(element, rest * ripple.PeakScaleMultiplier, riseSeconds))
            .Append(motion::Scale(element, rest, ripple.PulseDuration - riseSeconds).SetEase(motion::Ease::InQuad));
    });
}

// Without a config the defaults apply, and each type reads only the fields that it passes on.
void WaveAnimationUtility3D::PlayRadialWave(Elements elements, Vec3 origin, RadialWaveType type,
                                            const std::optional<RadialWaveConfig>& config) {
    const RadialWaveConfig wave = config.value_or(RadialWaveConfig());
    if (type == RadialWaveType::ScaleFade) {
        PlayRadialScaleFadeAnimation(elements, origin, wave.Duration, wave.DelayMultiplier, wave.EdgeScaleFactor,
                                     wave.EdgeAlpha, wave.StartScale, wave.Ease);
    } else if (type == RadialWaveType::GridWave) {
        PlayGridWaveAnimation(elements, origin, wave.TotalWaveDuration, wave.BandWidthFraction,
                              wave.PeakScaleMultiplier, wave.RestScale);
    }
}

void WaveAnimationUtility3D::PlayWaveAnimation(Elements elements, Vec3 origin, float duration, float delayMultiplier,
                                               std::optional<Vec3> startScale, std::optional<Vec3> endScale,
                                               motion::Ease ease) {
    const Wave wave = RadialWave(elements, origin);
    // The delay here is per unit and not a share of the reach, so a larger field takes longer: at
    // 0.03, an element 10 units out starts after 0.3 seconds.
    wave.Play(startScale.value_or(Vec3(0)), delayMultiplier, [&](Sequence sequence, SceneObject& element, float) {
        sequence.Append(motion::Scale(element, endScale.value_or(Vec3(1)), duration).SetEase(ease));
    });
}

void WaveAnimationUtility3D::PlayGridWaveAnimation(Elements elements, Vec3 origin, float totalWaveDuration,
                                                   float bandWidthFraction, float peakScaleMultiplier,
                                                   std::optional<Vec3> restScale) {
    const Vec3 rest = restScale.value_or(Vec3(1));
    // A total of 1 second and a fraction of 0.25 give 0.125 up and 0.125 down. The total covers
    // only the delays, so the farthest element comes to rest at 1.25 seconds.
    const float halfPulse = totalWaveDuration * bandWidthFraction / 2;
    const Wave wave = RadialWave(elements, origin);
    wave.Play(rest, totalWaveDuration / wave.Reach(), [&](Sequence sequence, SceneObject& element, float) {
        sequence.Append(motion::Scale(element, rest * peakScaleMultiplier, halfPulse).SetEase(motion::Ease::OutBack))
            .Append(motion::Scale(element, rest, halfPulse).SetEase(motion::Ease::InCubic));
    });
}

void WaveAnimationUtility3D::PlayRadialScaleFadeAnimation(Elements elements, Vec3 origin, float duration,
                                                          float delayMultiplier, float edgeScaleFactor, float edgeAlpha,
                                                          std::optional<Vec3> startScale, motion::Ease ease) {
    const Wave wave = RadialWave(elements, origin);
    const auto growIn = [&](Sequence sequence, SceneObject& element, float distance) {
        // Runs from 0 at the origin to 1 at the farthest element. With an edge factor of 0.4, an
        // element halfway out ends at a scale of 0.7.
        const float outwards = distance / wave.Reach();
        sequence.Append(motion::Scale(element, Lerp(1.f, edgeScaleFactor, outwards), duration).SetEase(ease));
        // Fading is optional: an element without a group only scales. The alpha is cleared at
        // once, not when the wait ends, so the element stays hidden until its turn.
        if (const auto group = element.GetComponent<CanvasGroup>()) {
            group->SetAlpha(0);
            sequence.Join(motion::Fade(*group, Lerp(1.f, edgeAlpha, outwards), duration));
        }
    };
    wave.Play(startScale.value_or(Vec3(0)), delayMultiplier, growIn);
}

void WaveAnimationUtility3D::EffectDone(std::vector<Sequence>& sequences) {
    // The list is emptied and its sequences are killed before listeners are told, so a wave that a
    // listener starts is not among those killed here.
    for (const Sequence& sequence : std::exchange(sequences, {})) sequence.Kill();
    OnComplete();
}

}  // namespace Varnholt
