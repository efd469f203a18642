// The overlay that is shown while a payment request is on its way. Each wait name has a cell, made once.
#pragma once

#include <map>

#include "engine/scene/template.h"
#include "payments/module/instance_component_base.h"

namespace engine {
class Label;
}

class WaittingUI final : public InstanceComponentBase<WaittingUI> {
public:
    engine::Template<> cellTemp;  // holds a Label at "Content/Text"

    // Without a parent the cell goes on the overlay itself.
    void Show(const std::string& name, engine::Ref<engine::SceneObject> parent, std::string_view desc);
    void Show(engine::SceneObject& parent, std::string_view desc) { Show(parent.Name(), parent, desc); }
    void Hide(const std::string& name);
    bool HasOpenedUI() const;

private:
    struct Cell {
        engine::Ref<engine::SceneObject> gameObject;
        engine::Ref<engine::Label> text_desc;
    };

    Cell CreateCell(engine::SceneObject& parent) const;

    std::map<std::string, Cell> usedCells;
};
