// A storable reference to a scene. It has a namespace of its own because SceneObject also names the engine's node.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "engine/scene/scenes.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core::SceneReference {

struct SceneObject {
    const std::string& Path() const { return path; }
    const std::string& Name() const { return name; }

    // Call before storing: the name follows the scene, and without a scene nothing is kept.
    void OnBeforeSerialize() {
        name = scene ? Scenes::NameAt(*scene) : "";
        if (!scene) path.clear();
    }

    std::optional<int> scene;  // the build index
    std::string path;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(SceneObject, (), (path, name))

}  // namespace Varnholt::Framework::Core::SceneReference
