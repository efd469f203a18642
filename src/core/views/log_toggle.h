// Silences the whole log from the moment it is created, unless told otherwise.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class LogToggle final : public Component {
public:
    bool disableLogs = true;

    void ApplyLogSetting() const { Log::SetEnabled(!disableLogs); }

private:
    void OnCreate() override { ApplyLogSetting(); }
};

}  // namespace Varnholt::Framework
