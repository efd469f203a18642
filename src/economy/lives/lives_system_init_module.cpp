/*
 * Starts the lives system with the module's data; without any it logs an error and the system
 * stays uninitialized.
 */
#include "economy/lives/lives_system_init_module.h"

#include "economy/lives/lives_system.h"
#include "engine/base/log.h"

namespace Varnholt::Framework {

void LivesSystemInitModule::CreateComponent() {
    if (!livesData) return Log::Error("LivesData is not assigned in Project Init Settings");
    LivesSystem::Init(*livesData);
}

}  // namespace Varnholt::Framework
