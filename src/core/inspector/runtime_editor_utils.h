// Requests to a design-time editor. The game runs without one, so they have no effect and find no asset.
#pragma once

#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {
namespace RuntimeEditorUtils {

void Undo(const auto& /*target*/, std::string_view /*label*/ = {}) {}
void SetDirty(const auto& /*target*/) {}
void MoveComponentUp(const auto& /*component*/) {}
void MoveComponentDown(const auto& /*component*/) {}
void ToggleVisibility(const auto& /*object*/, bool /*isVisible*/) {}
void TogglePicking(const auto& /*object*/, bool /*isPickable*/) {}

template <class T>
T* GetAsset() {
    return nullptr;
}

template <class T>
T* GetAssetByName(std::string_view /*name*/) {
    return nullptr;
}

}  // namespace RuntimeEditorUtils

namespace RagdollHelper {

void CreateRagdoll(const auto& /*animator*/, float /*totalMass*/, float /*strength*/, int /*layer*/) {}

}  // namespace RagdollHelper
}  // namespace Varnholt::Framework::Core
