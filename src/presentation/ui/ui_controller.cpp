// Registering, showing and hiding pages; the popup lists; fitting the canvas to the screen.
#include "presentation/ui/ui_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/overlay.h"
#include "presentation/ui/ui_utils.h"

namespace Varnholt::Framework::Core {
namespace {

// State shared by the static methods, which have no instance to work on. Init fills the references
// and RecalculateScaleFactor the scale, which stays 1 until its first call. OnDestroy empties
// uiController alone, and that is the reference Required tests.
struct State {
    Ref<UIController> uiController;
    Ref<Canvas> mainCanvas;
    Ref<CanvasScaler> canvasScaler;
    Ref<Camera> mainCamera;
    float scaleFactor = 1;
};
Static<State> state;

// Null, with an error logged, when there is no controller.
UIController* Required() {
    if (!state->uiController) {
        Log::Error(
            "[UIController]: Controller is not initialized. Make sure the component exists in the scene and that the "
            "Init and InitPages methods have been called!");
    }
    return state->uiController.Get();
}

// Tests the controller before the page, so a true result also means that state->uiController may
// be dereferenced; OnPageOpened and OnPageClosed rely on that. Either failure is logged.
bool CanActOn(const Ref<UIPage>& page) {
    if (!Required()) return false;
    if (!page) Log::Error("[UIController]: Provided page reference cannot be null!");
    return static_cast<bool>(page);
}

// Matches the exact class a page was registered under, so asking for a base class does not find a
// page derived from it. A miss is silent; callers choose whether to log it.
Ref<UIPage> Find(const UIController& controller, std::type_index pageType) {
    const auto found = controller.PagesLink().find(pageType);
    return found == controller.PagesLink().end() ? nullptr : found->second;
}

// Empty, with an error logged, when there is no such page. A cached page is not built for this.
Ref<UIPage> RequiredPage(std::type_index pageType) {
    const UIController* controller = Required();
    if (!controller) return {};
    const Ref<UIPage> page = Find(*controller, pageType);
    if (!page) Log::Error("[UIController]: Page type {0} was not found in the registered pages!", PageName(pageType));
    return page;
}

}  // namespace

void UIController::Init() {
    state->uiController = this;
    state->mainCanvas = GetComponent<Canvas>();
    state->canvasScaler = GetComponent<engine::CanvasScaler>();
    state->mainCamera = Camera::Main();
    // Needs the scaler and the camera stored just above.
    FitToScreen();

    // Emptied first, so that a repeated Init starts afresh instead of reporting each page as a
    // duplicate of itself.
    popupWindows.clear();
    pausePopups.clear();
    pages.clear();
    pagesLink.clear();
    // Looks at direct children only; a page nested deeper is not registered. The order of the
    // children becomes the order in which InitPages prepares the pages.
    for (const SceneObject* child : Object().Children()) {
        const Ref<UIPage> page = child->GetComponent<UIPage>();
        if (!page) continue;
        page->CacheComponents();
        Register(*page);
    }
    cachedPages.Init(*this);
    Overlay::Init(*this);
}

void UIController::InitPages() {
    // Comes before the notch area, whose size is the screen in canvas units. With a 1440x3200
    // screen and a 1080x1920 reference the factor is 1.333, and the area gets 1080x2400.
    RecalculateScaleFactor(*state->canvasScaler);
    notchSaveArea.Init(Screen::Size() / state->scaleFactor);
    currencyCloud.Init();
    // A copy, because a page's Init may ask for a cached page, which joins the list already prepared.
    for (const Ref<UIPage>& page : std::vector(pages)) {
        // Hides the page and initializes its elements, so both are done by the time the page's own
        // Init runs.
        page->PreparePage();
        page->Init();
    }
    Screen::OnResized.Add(this, &UIController::OnScreenResized);
}

void UIController::RecalculateScaleFactor(const engine::CanvasScaler& scaler) {
    const Vec2 ratio = Screen::Size() / scaler.ReferenceResolution();
    // The smaller ratio lets the whole reference area fit on both axes. For 1440x3200 against
    // 1080x1920 the ratios are 1.333 and 1.667, so 1.333 is kept. With a 9:16 reference this is
    // the same side that FitToScreen matches: width on narrower screens, height on wider ones.
    state->scaleFactor = std::min(ratio.x, ratio.y);
}

Ref<UIController> UIController::Current() {
    return state->uiController;
}

void UIController::ShowPage(std::type_index pageType) {
    // GetPage rather than RequiredPage, because showing may build a cached page. A missing page
    // has been logged there already.
    if (const Ref<UIPage> page = GetPage(pageType)) ShowPage(page);
}

void UIController::ShowPage(Ref<UIPage> page) {
    if (!CanActOn(page) || page->IsPageDisplayed()) return;
    // Undoes HidePage, which switches the ray-caster off.
    page->GraphicRaycaster()->SetEnabled(true);
    // Runs before the canvas is enabled, so IsPageDisplayed is still false while an override
    // starts its animation. One that calls OnPageOpened directly from here raises PageOpened in
    // that state.
    page->PlayShowAnimation();
    page->EnableCanvas();
}

void UIController::HidePage(std::type_index pageType, SimpleCallback onPageClosed) {
    // RequiredPage does not build a cached page just to hide it. When nothing is found the
    // callback still runs, so a caller that continues from it is not left waiting.
    if (const Ref<UIPage> page = RequiredPage(pageType)) return HidePage(page, std::move(onPageClosed));
    if (onPageClosed) onPageClosed();
}

void UIController::HidePage(Ref<UIPage> page, SimpleCallback onPageClosed) {
    if (!CanActOn(page) || !page->IsPageDisplayed()) {
        if (onPageClosed) onPageClosed();
        return;
    }
    // An omitted callback counts as well: it replaces the pending one with nothing.
    state->uiController->localPageClosedCallback = std::move(onPageClosed);
    // Stops input at once, while the page is still visible and counts as displayed. The canvas
    // goes off only in OnPageClosed, which the page calls when its animation ends.
    page->GraphicRaycaster()->SetEnabled(false);
    page->PlayHideAnimation();
}

void UIController::DisablePage(std::type_index pageType) {
    const Ref<UIPage> page = RequiredPage(pageType);
    // Goes straight to the end of a hide, so the close events, the pending callback and the
    // disposal all happen as usual. PlayHideAnimation is skipped, and with it the OnScreenOpen
    // event and the particle switch.
    if (page && page->IsPageDisplayed()) OnPageClosed(page);
}

// A page that is unknown or not yet built simply counts as not displayed, without an error; only a
// missing controller is logged.
bool UIController::IsDisplayed(std::type_index pageType) {
    const UIController* controller = Required();
    const Ref<UIPage> page = controller ? Find(*controller, pageType) : nullptr;
    return page && page->IsPageDisplayed();
}

Ref<UIPage> UIController::GetPage(std::type_index pageType) {
    UIController* controller = Required();
    if (!controller) return {};
    // Registered pages come first, so a cached page that has already been built and registered is
    // reused rather than built again.
    if (const Ref<UIPage> page = Find(*controller, pageType)) return page;
    if (controller->cachedPages.HasPage(pageType)) return controller->cachedPages.InstantiateCachedPage(pageType);
    Log::Error(
        "[UIController]: Page {0} not found in the scene and not linked as a cached page. Ensure it\uFFFDs "
        "instantiated or registered before showing.",
        PageName(pageType));
    return {};
}

// True for a cached page that does not exist yet, and asking does not build it.
bool UIController::HasPage(std::type_index pageType) {
    const UIController* controller = Required();
    return controller && (Find(*controller, pageType) || controller->cachedPages.HasPage(pageType));
}

void UIController::OnPageOpened(Ref<UIPage> page) {
    if (!CanActOn(page)) return;
    UIController& controller = *state->uiController;
    // Raised before the popup lists change, so a listener that asks IsPopupOpened does not yet see
    // this page counted. The typeid of the dereferenced page is its concrete class, the same key
    // that Register uses.
    PageOpened(*page, typeid(*page));

    const Ref<IPopupWindow> popup = page.As<IPopupWindow>();
    // A popup reported as opened twice is recorded once: PageOpened is raised again, PopupOpened
    // is not.
    if (!popup || std::ranges::count(controller.popupWindows, popup) > 0) return;
    controller.popupWindows.push_back(popup);
    if (const Ref<IPausePopup> pausePopup = page.As<IPausePopup>()) {
        controller.pausePopups.push_back(pausePopup);
        if (controller.usePausePopups) Time::SetScale(0);
    }
    PopupOpened(*popup, true);
}

void UIController::OnPageClosed(Ref<UIPage> page) {
    if (!CanActOn(page)) return;
    UIController& controller = *state->uiController;
    // First, so that listeners of PageClosed and the callback find the page no longer displayed.
    page->DisableCanvas();
    PageClosed(*page, typeid(*page));
    controller.RemovePopup(*page);
    // Taken out first, so that the callback can hide another page and leave a callback of its own.
    if (const SimpleCallback callback = std::exchange(controller.localPageClosedCallback, {})) callback();
    // Last, because the steps above still use the page, and because the callback decides whether
    // it is open again.
    controller.DestroyIfDisposable(*page);
}

bool UIController::IsPopupOpened() {
    const UIController* controller = Required();
    return controller && !controller->popupWindows.empty();
}

TweenCasePtr UIController::WaitForPopupsClose(SimpleCallback callback) {
    if (!IsPopupOpened()) {
        callback();
        return nullptr;
    }
    const Ref<UIController> controller = state->uiController;
    const auto check = [controller, callback = std::move(callback)](SystemTweenCases::Condition&) {
        if (!controller->IsPausePopupOpened()) callback();
    };
    return Tween::DoWaitForCondition(check, true)->SetOwner(controller.Get());
}

void UIController::ResetPages() {
    const UIController* controller = Required();
    if (!controller) return;
    // A copy, because Unload is virtual, and an override that adds or removes pages would
    // otherwise change the list during the loop.
    for (const Ref<UIPage>& page : std::vector(controller->pages)) {
        if (page && page->IsPageDisplayed()) page->Unload();
    }
}

bool UIController::IsTablet() {
    // Before Init the answer is measured from the main camera, without logging an error. After it,
    // the value stored by FitToScreen is used, which is refreshed on each resize.
    return state->uiController ? state->uiController->isTablet : UIUtils::IsWideScreen(*Camera::Main());
}

Ref<Canvas> UIController::MainCanvas() {
    return state->mainCanvas;
}

Ref<CanvasScaler> UIController::CanvasScaler() {
    return state->canvasScaler;
}

float UIController::ScaleFactor() {
    return state->scaleFactor;
}

Vec3 UIController::FixUIElementToWorld(const SceneObject& target, Vec3 offset) {
    if (!Required()) return Vec3(0);
    const Camera& camera = *state->mainCamera;
    const Vec3 forward = camera.Forward();
    Vec3 point = target.Position() + offset;
    // Pushes the point along the view direction until it is at least one unit ahead of the camera,
    // since a point behind it would project mirrored. A point 4 units behind gives -5 here and
    // moves 5 units forward, to depth 1. At depth 10 the term is 9, the minimum is 0 and nothing
    // moves. The sideways offset is kept in both cases.
    point -= forward * std::min(Dot(forward, point - (camera.Object().Position() + forward)), 0.f);
    return {Vec2(camera.WorldToScreenPoint(point)), 0};
}

void UIController::UnloadStatic() {
    // The events are static and outlive any one controller, so their subscribers have to be
    // dropped explicitly.
    PageOpened.Clear();
    PageClosed.Clear();
    PopupOpened.Clear();
    PopupClosed.Clear();
}

void UIController::OnDestroy() {
    // When another controller's Init has already taken over, the old one must not clear the state
    // that now belongs to its successor.
    if (state->uiController.Get() != this) return;
    state->uiController = nullptr;
    FloatingCloud::Clear();
    Overlay::Clear();
    // A scene can end with a pause popup still open, and the time scale would otherwise stay at 0
    // afterwards.
    if (usePausePopups) Time::SetScale(1);
}

void UIController::FitToScreen() {
    isTablet = UIUtils::IsWideScreen(*state->mainCamera);
    state->canvasScaler->SetMatchWidthOrHeight(isTablet ? 1 : 0);
}

// A window, unlike a phone, can turn from narrow to wide while the scene runs.
void UIController::OnScreenResized() {
    FitToScreen();
    RecalculateScaleFactor(*state->canvasScaler);
}

void UIController::Register(UIPage& page) {
    // The first page of a class wins. A second one is left out of both containers, so InitPages
    // does not prepare it and no lookup returns it.
    if (pagesLink.try_emplace(typeid(page), page).second) {
        pages.emplace_back(page);
        return;
    }
    Log::Error(
        "[UI Controller] Page {0} is already added to the UIController. Please remove the duplicate object to resolve "
        "this issue.",
        PageName(typeid(page)));
}

void UIController::RemovePopup(UIPage& page) {
    const Ref<IPopupWindow> popup = dynamic_cast<IPopupWindow*>(&page);
    // A popup joins the list only in OnPageOpened. One that closes before its show animation has
    // ended is not in it, and so raises no PopupClosed to match an opening that was never
    // announced.
    if (!popup || std::erase(popupWindows, popup) == 0) return;
    if (const Ref<IPausePopup> pausePopup = dynamic_cast<IPausePopup*>(&page)) {
        std::erase(pausePopups, pausePopup);
        // Time resumes with the last pause popup: when one of two closes, the scale stays 0.
        if (pausePopups.empty() && usePausePopups) Time::SetScale(1);
    }
    PopupClosed(*popup, false);
}

void UIController::DestroyIfDisposable(UIPage& page) {
    // The close callback may have shown the page again; destroying an open pause popup would stop time for good.
    if (!page.IsCached() || page.IsPageDisplayed()) return;
    const CachedPages::PageData* data = cachedPages.GetPageData(typeid(page));
    if (!data || !data->AutoDestroy()) return;
    // The link goes together with the list entry, so the next GetPage does not find the destroyed
    // page and builds a new one. A page that was not in the list leaves the link of its class
    // alone.
    if (std::erase(pages, Ref(page)) > 0) pagesLink.erase(typeid(page));
    page.Object().Destroy();
}

}  // namespace Varnholt::Framework::Core
