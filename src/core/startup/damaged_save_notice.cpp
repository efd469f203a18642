/*
 * Shows a popup worded by how badly the save was damaged. OnCreate has to register the component
 * before ShowIfDamaged runs, otherwise the damage is only logged. Nothing here remembers that the
 * popup was shown.
 */
#include "core/startup/damaged_save_notice.h"

#include "core/save/save_controller.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework::Core {
namespace {

Static<Ref<DamagedSaveNotice>> instance;

}  // namespace

void DamagedSaveNotice::ShowIfDamaged() {
    using enum SaveSnapshot::Damage;
    const SaveSnapshot::Damage damage = SaveController::Damage();
    if (damage == None) return;
    const Ref<DamagedSaveNotice> notice = *instance;
    if (!notice) {
        Log::Error("[Damaged Save Notice]: the save is damaged, and there is no notice to say so");
        return;
    }
    // Damage other than Unread is worded as partly read.
    notice->messageText->SetText(damage == Unread ? kUnreadText : kPartReadText);
    notice->popup->SetActive(true);
    Log::Info("[Damaged Save Notice]: shown");
}

bool DamagedSaveNotice::IsShown() {
    // The first test covers a call made before OnCreate.
    return *instance && (*instance)->popup->ActiveInHierarchy();
}

void DamagedSaveNotice::OnCreate() {
    *instance = this;
    closeButton->onClick.Add(this, [this] { popup->SetActive(false); });
}

}  // namespace Varnholt::Framework::Core
