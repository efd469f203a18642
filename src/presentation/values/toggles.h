// Optional settings: a value, and a switch that says whether it applies.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "varnholt.h"

namespace engine {
class SceneObject;
}

namespace Varnholt::Framework::Core {

template <class T>
class ToggleType {
public:
    ToggleType() = default;
    ToggleType(bool enabled, T value) : enabled(enabled), value(std::move(value)) {}

    bool Enabled() const { return enabled; }
    const T& Value() const { return value; }
    T Handle(const T& fallback) const { return enabled ? value : fallback; }

    bool enabled = false;
    T value{};

    BOOST_DESCRIBE_CLASS(ToggleType, (), (enabled, value), (), ())
};

using BoolToggle = ToggleType<bool>;
using FloatToggle = ToggleType<float>;
using IntToggle = ToggleType<std::int32_t>;
using LongToggle = ToggleType<std::int64_t>;
using StringToggle = ToggleType<std::string>;
using DoubleToggle = ToggleType<double>;
using ObjectToggle = ToggleType<Ref<SceneObject>>;
using AudioClipToggle = ToggleType<AudioClip>;
using Vector3Toggle = ToggleType<Vec3>;

}  // namespace Varnholt::Framework::Core
