// The store: the starter pack, coins by the heap, and packs. Each price button is named "Buy:" and its product's key.
#pragma once

#include "shell/store/ui_store.h"

namespace Varnholt {

Ref<UIStore> BuildStorePage(SceneObject& canvas, EnumUtilsContainer::Scenes scene);

}  // namespace Varnholt
