// Finding a page's template and building the page from it.
#include "presentation/ui/cached_pages.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt::Framework::Core {

// Looks up a page's template by its exact type and builds a live page from it under the
// controller's object. Init stores the controller that serves as parent and registry, so a build
// before it ends in a warning and an empty Ref. A new page has its components cached, is prepared,
// initialised and marked as cached, and is registered last.
void CachedPages::Init(UIController& owner) {
    controller = owner;
}

const CachedPages::PageData* CachedPages::GetPageData(std::type_index pageType) const {
    for (const PageData& data : pages) {
        // An entry whose template is empty is passed over, so a later entry of the same type can
        // still answer.
        if (data.PageType() == pageType && data.PageTemplate()) return &data;
    }
    return nullptr;
}

Ref<UIPage> CachedPages::InstantiateCachedPage(std::type_index pageType) {
    const PageData* data = GetPageData(pageType);
    // GetPageData returns null both for a type that was never linked and for one linked without a
    // template; the count tells the two apart for the log.
    if (!data && std::ranges::count(pages, pageType, &PageData::PageType) > 0) {
        Log::Warning("[UIController]: Cached page {0} is registered, but its template reference is missing.",
                     PageName(pageType));
        return {};
    }
    if (!data || !controller) {
        Log::Warning(
            "[UIController]: Cached page {0} was not found. Make sure the controller is initialized and the page "
            "template is linked.",
            PageName(pageType));
        return {};
    }

    const Ref<UIPage> page = Instantiate(data->PageTemplate(), &controller->Object());
    page->CacheComponents();
    if (const Ref<Canvas> canvas = page->Canvas(); canvas->SortingOrder() != 0) {
        Tween::NextFrame([canvas] { canvas->SetOverrideSorting(true); }, 1, true)->SetOwner(canvas.Get());
    }
    page->PreparePage();
    page->Init();
    page->MarkAsCached();
    controller->Register(*page);
    return page;
}

}  // namespace Varnholt::Framework::Core
