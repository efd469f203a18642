// The registry of a scene's pages, on the root of its main canvas. Pages are shown and hidden by their concrete
// class; the controller tracks the open popups and stops time for those that pause the game.
#pragma once

#include <map>
#include <typeindex>

#include "presentation/effects/floating/floating_cloud.h"
#include "presentation/ui/cached_pages.h"
#include "presentation/ui/notch_save_area.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class CanvasScaler;
}

namespace Varnholt::Framework::Core {

class TweenCase;

class UIController final : public Component {
public:
    using PageCallback = Event<UIPage&, std::type_index>::Callback;
    using PopupWindowCallback = Event<IPopupWindow&, bool>::Callback;

    // Raised at the end of a page's animation.
    static inline StaticEvent<UIPage&, std::type_index> PageOpened;
    static inline StaticEvent<UIPage&, std::type_index> PageClosed;
    static inline StaticEvent<IPopupWindow&, bool> PopupOpened;
    static inline StaticEvent<IPopupWindow&, bool> PopupClosed;

    FloatingCloud currencyCloud;
    NotchSaveArea notchSaveArea;
    CachedPages cachedPages;
    bool usePausePopups = true;

    // The scene's controller calls these two, in this order, before anything shows a page. A main camera must exist.
    void Init();
    void InitPages();
    void RecalculateScaleFactor(const engine::CanvasScaler& scaler);

    bool IsPausePopupOpened() const { return !pausePopups.empty(); }
    const std::vector<Ref<UIPage>>& Pages() const { return pages; }
    const std::map<std::type_index, Ref<UIPage>>& PagesLink() const { return pagesLink; }
    const std::vector<Ref<IPausePopup>>& PausePopups() const { return pausePopups; }

    // The controller of the loaded scene, from its Init on. Without one the operations below log an error.
    static Ref<UIController> Current();

    template <class T>
    static void ShowPage() {
        ShowPage(typeid(T));
    }
    static void ShowPage(Ref<UIPage> page);

    // There is one pending callback for all pages: a later hide replaces it, and the next page to close calls it.
    // When there is nothing to hide, the callback runs at once.
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(typeid(T), std::move(onPageClosed));
    }
    static void HidePage(Ref<UIPage> page, SimpleCallback onPageClosed = {});

    // Closes a page at once, without its hide animation.
    template <class T>
    static void DisablePage() {
        DisablePage(typeid(T));
    }
    template <class T>
    static bool IsDisplayed() {
        return IsDisplayed(typeid(T));
    }
    // Builds a cached page on first use.
    template <class T>
    static Ref<T> GetPage() {
        return GetPage(typeid(T)).As<T>();
    }
    template <class T>
    static bool HasPage() {
        return HasPage(typeid(T));
    }

    // A page calls these when its show or hide animation has ended.
    static void OnPageOpened(Ref<UIPage> page);
    static void OnPageClosed(Ref<UIPage> page);
    // Hooks for a popup that is not a page; the controller keeps no record of those.
    static void OnPopupWindowOpened(IPopupWindow&) {}
    static void OnPopupWindowClosed(IPopupWindow&) {}

    static bool IsPopupOpened();
    // With no popup open it calls back at once and returns null. Otherwise it calls back in every frame in which
    // no pause popup is open, until the caller kills the tween or the scene ends.
    static std::shared_ptr<TweenCase> WaitForPopupsClose(SimpleCallback callback);
    // Unloads every page that is shown.
    static void ResetPages();

    static bool IsTablet();
    static Ref<Canvas> MainCanvas();
    static Ref<engine::CanvasScaler> CanvasScaler();
    static float ScaleFactor();  // pixels to a canvas unit
    // The screen point of a place in the world, which is first brought in front of the camera.
    static Vec3 FixUIElementToWorld(const SceneObject& target, Vec3 offset);

    static void UnloadStatic();

private:
    friend class CachedPages;

    static void ShowPage(std::type_index pageType);
    static void HidePage(std::type_index pageType, SimpleCallback onPageClosed);
    static void DisablePage(std::type_index pageType);
    static bool IsDisplayed(std::type_index pageType);
    static Ref<UIPage> GetPage(std::type_index pageType);
    static bool HasPage(std::type_index pageType);

    void OnDestroy() override;

    void FitToScreen();
    void OnScreenResized();
    void Register(UIPage& page);
    void RemovePopup(UIPage& page);
    void DestroyIfDisposable(UIPage& page);

    std::vector<Ref<UIPage>> pages;
    std::map<std::type_index, Ref<UIPage>> pagesLink;
    std::vector<Ref<IPopupWindow>> popupWindows;
    std::vector<Ref<IPausePopup>> pausePopups;
    bool isTablet = false;
    SimpleCallback localPageClosedCallback;
};

}  // namespace Varnholt::Framework::Core
