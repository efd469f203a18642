// A page's canvas, its elements and the effects that every page shares.
#include "presentation/ui/ui_page.h"

#include <boost/core/demangle.hpp>

#include "core/events/game_controller_events.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Varnholt::Framework::Core {

bool UIPage::OnTemplateSaving() {
    auto elements = Object().GetComponentsInChildren<IUIPageElement>(true);
    // Compares the lists element by element, so a changed order counts as a change too.
    if (elements == registeredElements) return false;
    registeredElements = std::move(elements);
    return true;
}

void UIPage::PlayShowAnimation() {
    SetScreenOpen(true);
    // Moves nothing when the scene has no animator or this page opts out.
    if (HomeUIAnimator && IsAnimateHomeScreenIcon) HomeUIAnimator->Hide({});
}

void UIPage::PlayHideAnimation() {
    SetScreenOpen(false);
    if (HomeUIAnimator && IsAnimateHomeScreenIcon) HomeUIAnimator->Play();
}

// Unlike SetCanvasState it does not notify the page's elements. The canvas must have been set by
// CacheComponents before this runs.
void UIPage::Unload() {
    isPageDisplayed = false;
    canvas->SetEnabled(false);
}

void UIPage::CacheComponents() {
    defaultName = Object().Name();
    canvas = Object().GetOrAddComponent<engine::Canvas>();
    graphicRaycaster = Object().GetOrAddComponent<engine::GraphicRaycaster>();
    HomeUIAnimator = Scenes::FindFirst<IHomeUIAnimator>();
    OnSceneSaving();
}

void UIPage::PreparePage() {
    // The qualified call bypasses an override of Unload, which could rely on things that the
    // page's Init has not bound yet.
    UIPage::Unload();
    // Fixes the set of elements: those initialized here are the ones SetCanvasState notifies, even
    // if OnTemplateSaving collects a different list later.
    pageElements = registeredElements;
    for (const Ref<IUIPageElement>& element : pageElements) {
        if (element) element->Init(*this);
    }
}

void UIPage::SetCanvasState(bool state) {
    isPageDisplayed = state;
    canvas->SetEnabled(state);
    // Elements are told last, so they see the page and its canvas already in the new state.
    for (const Ref<IUIPageElement>& element : pageElements) {
        if (element) element->OnPageStateChanged(state);
    }
}

void UIPage::SetScreenOpen(bool state) {
    GameControllerEvents::OnScreenOpen.Dispatch(state);
    for (const Ref<SceneObject>& effect : ParticleEffects) {
        if (effect) effect->SetActive(state);
    }
    if (ParticleEffect) ParticleEffect->SetActive(state);
}

std::string PageName(std::type_index pageType) {
    const std::string name = boost::core::demangle(pageType.name());
    // Keeps what follows the last colon: "Varnholt::Framework::Core::UIPage" becomes "UIPage". A
    // name without a colon is returned whole.
    const size_t lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace Varnholt::Framework::Core
