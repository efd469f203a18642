// The base of every screen, and the interfaces around it. A page's object has a canvas and a graphic ray-caster of
// its own and is a direct child of the UIController's object.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "presentation/values/callbacks.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
}  // namespace engine

namespace Varnholt::Framework::Core {

class UIPage;

// A component inside a page that follows the page's visibility.
class IUIPageElement {
public:
    virtual ~IUIPageElement() = default;
    virtual void Init(UIPage& page) = 0;
    virtual void OnPageStateChanged(bool state) = 0;
};

// Marks a page as a popup.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    virtual bool IsOpened() const = 0;
};

// Marks a popup as one that stops game time. The page derives from IPopupWindow as well.
class IPausePopup {
public:
    virtual ~IPausePopup() = default;
};

// The component that slides the home screen's items out while a page covers them, and back in.
class IHomeUIAnimator {
public:
    virtual ~IHomeUIAnimator() = default;
    virtual void Play() = 0;
    virtual void Hide(SimpleCallback onComplete) = 0;
};

class UIPage : public Component {
public:
    // Switched on while the page shows.
    std::vector<Ref<SceneObject>> ParticleEffects;
    Ref<SceneObject> ParticleEffect;
    bool IsAnimateHomeScreenIcon = true;

    // Collects the page's elements. CacheComponents calls it, once the page's tree is built.
    virtual void OnSceneSaving() { OnTemplateSaving(); }
    // The same, telling whether they had changed.
    bool OnTemplateSaving();

    // Binds the page's buttons and texts.
    virtual void Init() = 0;
    // An override runs its animation, and calls UIController::OnPageOpened or OnPageClosed at its end.
    // The base versions raise OnScreenOpen, switch the particles and move the home screen's items.
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    // Hides the page without telling anyone.
    virtual void Unload();

    void CacheComponents();
    void PreparePage();
    void EnableCanvas() { SetCanvasState(true); }
    void DisableCanvas() { SetCanvasState(false); }
    void MarkAsCached() { isCached = true; }

    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }
    bool IsCached() const { return isCached; }
    Ref<engine::Canvas> Canvas() const { return canvas; }
    Ref<engine::GraphicRaycaster> GraphicRaycaster() const { return graphicRaycaster; }

protected:
    bool isPageDisplayed = false;
    Ref<engine::Canvas> canvas;
    Ref<engine::GraphicRaycaster> graphicRaycaster;
    std::string defaultName;
    Ref<IHomeUIAnimator> HomeUIAnimator;

private:
    void SetCanvasState(bool state);
    void SetScreenOpen(bool state);

    std::vector<Ref<IUIPageElement>> registeredElements;
    std::vector<Ref<IUIPageElement>> pageElements;
    bool isCached = false;
};

// A page's class without its namespace, as logs and tools show it.
std::string PageName(std::type_index pageType);

}  // namespace Varnholt::Framework::Core
