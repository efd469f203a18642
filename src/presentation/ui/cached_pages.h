// Pages that are not built with their scene, but from a template when they are first asked for.
#pragma once

#include <typeindex>
#include <vector>

#include "engine/scene/template.h"
#include "presentation/ui/ui_page.h"

namespace Varnholt::Framework::Core {

class UIController;

class CachedPages {
public:
    class PageData {
    public:
        PageData(std::type_index pageType, Template<UIPage> pageTemplate, bool autoDestroy)
            : pageType(pageType), pageTemplate(std::move(pageTemplate)), autoDestroy(autoDestroy) {}

        std::type_index PageType() const { return pageType; }
        const Template<UIPage>& PageTemplate() const { return pageTemplate; }
        // The page is destroyed when it closes, and built anew for the next show.
        bool AutoDestroy() const { return autoDestroy; }

    private:
        std::type_index pageType;
        Template<UIPage> pageTemplate;
        bool autoDestroy;
    };

    // T is the concrete class of the page that the template builds.
    template <class T>
    void Link(Template<T> pageTemplate, bool autoDestroy = true) {
        pages.emplace_back(typeid(T), std::move(pageTemplate), autoDestroy);
    }

    void Init(UIController& owner);

    template <class T>
    bool HasPage() const {
        return HasPage(typeid(T));
    }
    bool HasPage(std::type_index pageType) const { return GetPageData(pageType) != nullptr; }
    // The first entry of that type that has a template.
    const PageData* GetPageData(std::type_index pageType) const;
    // Builds, prepares and registers the page; logs a warning when it cannot.
    Ref<UIPage> InstantiateCachedPage(std::type_index pageType);

private:
    std::vector<PageData> pages;
    Ref<UIController> controller;
};

}  // namespace Varnholt::Framework::Core
