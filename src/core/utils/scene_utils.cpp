/*
 * Looks a scene up by walking the build list and comparing names without case; an empty name is
 * refused before the walk.
 */
#include "core/utils/scene_utils.h"

#include "core/utils/unicode.h"
#include "engine/scene/scenes.h"

namespace Varnholt::Framework::Core::SceneUtils {

bool DoesSceneExist(std::string_view name) {
    if (name.empty()) return false;
    for (int index = 0; index < Scenes::Count(); ++index) {
        if (EqualIgnoringCase(Scenes::NameAt(index), name)) return true;
    }
    return false;
}

}  // namespace Varnholt::Framework::Core::SceneUtils
