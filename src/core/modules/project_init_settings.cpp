/*
 * Walks the module list once, in list order, and starts each non-empty entry.
 */
#include "core/modules/project_init_settings.h"

namespace Varnholt::Framework::Core {

void ProjectInitSettings::Init() const {
    for (const auto& module : modules) {
        if (module) module->CreateComponent();
    }
}

}  // namespace Varnholt::Framework::Core
