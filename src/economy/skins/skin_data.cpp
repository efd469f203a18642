// A skin's save.
#include "economy/skins/skin_data.h"

#include "core/name_hash.h"
#include "core/save/save_controller.h"

namespace Varnholt::Framework {

// Must run before IsUnlocked or Unlock, which use the save without a check. The hash is taken
// once, so a later change of id wouldn't reach it.
void AbstractSkinData::Init(AbstractSkinDatabase& provider) {
    save = SaveController::GetSaveObject<SkinSave>(id);
    hash = NameHash(id);
    skinsProvider = &provider;
}

void AbstractSkinData::Unlock() {
    save->IsUnlocked = true;
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Varnholt::Framework
