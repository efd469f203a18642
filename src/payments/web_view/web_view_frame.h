// The in-app browser on a canvas: it shows the page's text as labels and its links as buttons.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "platform/web_view.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class WebViewFrame final : public engine::Component {
public:
    engine::Event<const std::string&> OnPageStarted;
    engine::Event<int, const std::string&> OnPageFinished;  // the status code and the address
    // Asked when the back key finds no page to go back to. True lets the view destroy itself.
    std::function<bool()> OnShouldClose;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::SceneObject> content;  // arranges the page's blocks
    engine::Ref<engine::SceneObject> spinner;
    engine::Ref<engine::Label> hostText;  // tells the player whose page this is
    engine::Template<engine::Label> headingTemplate;
    engine::Template<engine::Label> textTemplate;
    engine::Template<engine::Button> linkTemplate;  // with a Label below it

    WebViewFrame();

    platform::WebView& Browser() { return browser; }
    void SetShowSpinnerWhileLoading(bool value) { showsSpinner = value; }
    void SetBackgroundColor(engine::Color color);
    void Hide() { Object().SetActive(false); }

private:
    void OnUpdate() override;

    void OnBackKey();
    void ShowHost();
    void ClearPage();
    void ShowPage();
    void AddBlock(const platform::WebPage::Block& block);

    platform::WebView browser;
    bool showsSpinner = false;
};
