#include "payments/module/waitting_ui.h"

#include <algorithm>

#include "engine/ui/label.h"

using namespace engine;

void WaittingUI::Show(const std::string& name, Ref<SceneObject> parent, std::string_view desc) {
    Cell& cell = usedCells[name];
    // A cell on another screen goes when that screen does.
    if (!cell.gameObject) cell = CreateCell(parent ? *parent : Object());
    cell.gameObject->SetActive(true);
    cell.text_desc->Object().SetActive(!desc.empty());
    if (!desc.empty()) cell.text_desc->SetText(desc);
}

void WaittingUI::Hide(const std::string& name) {
    const auto found = usedCells.find(name);
    if (found != usedCells.end() && found->second.gameObject) found->second.gameObject->SetActive(false);
}

bool WaittingUI::HasOpenedUI() const {
    return std::ranges::any_of(
        usedCells, [](const auto& named) { return named.second.gameObject && named.second.gameObject->ActiveSelf(); });
}

WaittingUI::Cell WaittingUI::CreateCell(SceneObject& parent) const {
    const Ref<SceneObject> copy = Instantiate(cellTemp, &parent);
    copy->SetName("Waitting_" + parent.Name());
    return {copy, copy->Find("Content/Text")->GetComponent<Label>()};
}
