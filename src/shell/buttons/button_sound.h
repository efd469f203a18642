// Marks a button as one that makes a sound. It has no behaviour of its own.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class ButtonSound final : public Component {};

}  // namespace Varnholt::Framework
