/*
 * Rebuilds an object's layout again and again. OnEnable looks up the layout components and starts
 * a repeating call; each call runs Refresh as a routine, which switches the layout off, waits,
 * switches it on and forces a rebuild. OnDisable ends both the calls and a routine still waiting.
 */
#include "core/views/layout_auto_refresher.h"

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace Varnholt::Framework {
namespace {

constexpr float kFirstRefreshSeconds = 1;
constexpr float kRefreshInterval = 2;

}  // namespace

void LayoutAutoRefresher::OnEnable() {
    // Either component may be missing; SetLayoutEnabled then passes over it.
    layoutRoot = GetComponent<LayoutGroup>();
    sizeFitter = GetComponent<ContentSizeFitter>();
    CallRepeating(kFirstRefreshSeconds, kRefreshInterval, [this] { RefreshNow(); });
}

// A refresh that is cut short must not leave the layout off.
void LayoutAutoRefresher::OnDisable() {
    CancelCalls();
    StopAllRoutines();
    SetLayoutEnabled(true);
}

void LayoutAutoRefresher::RefreshNow() {
    StartRoutine(Refresh());
}

Routine LayoutAutoRefresher::Refresh() {
    co_await NextFrame();
    SetLayoutEnabled(false);
    co_await Seconds(delay);
    SetLayoutEnabled(true);
    Layout::ForceRebuild(Object());
}

void LayoutAutoRefresher::SetLayoutEnabled(bool value) {
    if (layoutRoot) layoutRoot->SetEnabled(value);
    if (sizeFitter) sizeFitter->SetEnabled(value);
}

}  // namespace Varnholt::Framework
