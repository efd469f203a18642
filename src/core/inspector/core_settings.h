// The settings of the framework's design-time tools.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class CoreSettings {
public:
    const std::string& DataFolder() const { return dataFolder; }
    const std::string& ScenesFolder() const { return scenesFolder; }
    const std::string& InitSceneName() const { return initSceneName; }
    bool AutoLoadInitializer() const { return autoLoadInitializer; }
    bool UseCustomInspector() const { return useCustomInspector; }
    bool UseHierarchyIcons() const { return useHierarchyIcons; }
    Color AdsDummyBackgroundColor() const { return adsDummyBackgroundColor; }
    Color AdsDummyMainColor() const { return adsDummyMainColor; }

private:
    std::string dataFolder = "Assets/Project Files/Data";
    std::string scenesFolder = "Assets/Project Files/Game/Scenes";
    std::string initSceneName = "Init";
    bool autoLoadInitializer = true;
    bool useCustomInspector = true;
    bool useHierarchyIcons = true;
    Color adsDummyBackgroundColor{0.1f, 0.2f, 0.35f, 1};
    Color adsDummyMainColor{0.15f, 0.37f, 0.6f, 1};

    BOOST_DESCRIBE_CLASS(CoreSettings, (), (), (),
                         (dataFolder, scenesFolder, initSceneName, autoLoadInitializer, useCustomInspector,
                          useHierarchyIcons, adsDummyBackgroundColor, adsDummyMainColor))
};

}  // namespace Varnholt::Framework::Core
