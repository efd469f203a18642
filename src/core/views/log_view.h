// Copies the log's latest lines into the label on its object, newest first. For developers' screens.
#pragma once

#include <deque>
#include <mutex>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class LogView final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnLogLine(LogLevel level, std::string_view text);

    Log::Sink formerSink;
    std::mutex mutex;  // any thread may log
    std::deque<std::string> lines;
    bool isChanged = false;
};

}  // namespace Varnholt::Framework::Core
