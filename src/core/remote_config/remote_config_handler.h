// Sources of the remote configuration's text.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class RemoteConfigHandler : public Component {
public:
    // Ends by reporting true once the source has loaded, or false when it took too long.
    Routine LoadConfig(std::function<void(bool)> configLoaded);

protected:
    virtual void Init() = 0;
    virtual void OnConfigLoaded() = 0;
    virtual void OnTimeout() = 0;
    virtual bool IsLoaded() const = 0;
};

// A text from the settings, delivered after a short wait as a service would deliver it.
class RemoteConfigDebugHandler final : public RemoteConfigHandler {
public:
    std::string debugConfig;

private:
    void Init() override;
    void OnConfigLoaded() override;
    void OnTimeout() override {}
    bool IsLoaded() const override { return isLoaded; }

    Routine SimulateDownload();

    bool isLoaded = false;
};

}  // namespace Varnholt::Framework::Core
