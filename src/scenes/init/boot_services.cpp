#include "scenes/init/boot_services.h"

#include "core/consent/att_task_behavior.h"
#include "core/consent/ump_task_behavior.h"
#include "core/timers/utc_time_service.h"
#include "engine/app/settings.h"
#include "game/flow/current_level.h"

namespace Varnholt {
namespace {

// A component whose described fields come from a section of the settings.
template <class T>
void AddFromSettings(SceneObject& object, std::string_view section) {
    Settings::ReadInto(section, *object.AddComponent<T>());
}

}  // namespace

void AddBootServices(SceneObject& root) {
    // The consent starter looks on the root itself: for tasks, which run in this order, and for each SDKBehavior.
    AddFromSettings<ATTTaskBehavior>(root, "startup.consent");
    AddFromSettings<UMPTaskBehavior>(root, "startup.consent");

    // Every other service has a child of its own.
    AddFromSettings<UtcTimeService>(root.AddChild("UTC Time"), "network.clock");
    root.AddChild("Current Level").AddComponent<GetMirefellLevel>();
}

}  // namespace Varnholt
