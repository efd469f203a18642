// The base of the forms' widget wrappers, and a list of cells made from a template.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/component.h"

// The screens know their widgets by path. These two throw when a layout lacks one.
inline engine::SceneObject& ChildAt(const engine::SceneObject& parent, std::string_view path) {
    engine::SceneObject* child = parent.Find(path);
    if (!child) throw std::logic_error(parent.Name() + " has no child " + std::string(path));
    return *child;
}

// On that child, or the first one below it.
template <class T>
engine::Ref<T> WidgetAt(const engine::SceneObject& parent, std::string_view path) {
    return &*ChildAt(parent, path).GetComponentInChildren<T>(true);
}

class BaseCell : public engine::Tracked {
public:
    const engine::Ref<engine::SceneObject> gameObject;

    explicit BaseCell(engine::SceneObject& t) : gameObject(t) { t.SetActive(true); }
    BaseCell(const BaseCell&) = delete;

    engine::SceneObject& transform() const { return *gameObject; }
    engine::SceneObject& rectTransform() const { return *gameObject; }
    bool activeSelf() const { return gameObject->ActiveSelf(); }
    void SetActiveSelf(bool value) const { gameObject->SetActive(value); }
};

struct CellMould {
    float cellSpace;
    std::vector<std::unique_ptr<BaseCell>> cells;
    engine::Ref<engine::SceneObject> cellTemp;
    engine::Ref<engine::SceneObject> content;
    float cellWidth;
    float cellHeight;

    CellMould(engine::SceneObject& _c, float _cs)
        : cellSpace(_cs),
          cellTemp(ChildAt(_c, "CellTemp")),
          content(_c),
          cellWidth(cellTemp->Size().x),
          cellHeight(cellTemp->Size().y) {}
};
