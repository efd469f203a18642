// Starts the save controller. It must come before every module that reads a save object.
#pragma once

#include <string>

#include "core/modules/init_module.h"
#include "core/save/save_controller.h"

namespace Varnholt::Framework::Core {

struct SaveInitModule final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Save Controller", true, 900};

    float autoSaveDelay = 0;  // seconds; 0 or less for no periodic save
    bool cleanSaveStart = false;
    std::string webGLPrefix = "gameName";  // for the browser back end

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override { SaveController::Init(autoSaveDelay, cleanSaveStart); }
};
BOOST_DESCRIBE_STRUCT(SaveInitModule, (), (autoSaveDelay, cleanSaveStart, webGLPrefix))

}  // namespace Varnholt::Framework::Core
