// The callback signatures used across the game. Where several subscribers are wanted, use an Event of the same
// arguments.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

using SimpleCallback = std::function<void()>;
using SimpleBoolCallback = std::function<void(bool value)>;
using SimpleIntCallback = std::function<void(int value)>;
using SimpleFloatCallback = std::function<void(float value)>;
using SimpleStringCallback = std::function<void(const std::string& value)>;
using SimpleVector2Callback = std::function<void(Vec2 value)>;
using SimpleCallbackReturn = std::function<bool()>;

}  // namespace Varnholt::Framework::Core
