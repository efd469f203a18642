/*
 * Draws a browser's page as scene objects and passes its events on. A page start empties the
 * content, and a finish or an error rebuilds it from the browser's blocks; listeners are told
 * after the view has changed.
 */
#include "payments/web_view/web_view_frame.h"

#include "engine/app/device.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

using namespace engine;
using Block = platform::WebPage::Block;

namespace {

// What a page says is never taken for markup.
void ShowPlain(Label& label, std::string_view text) {
    label.SetRichText(false);
    label.SetText(text);
}

}  // namespace

WebViewFrame::WebViewFrame() : browser(*Device().http) {
    browser.onPageStarted = [this](const std::string& url) {
        // The old links go as soon as a new page starts, so they cannot be clicked while it loads.
        ClearPage();
        ShowHost();
        OnPageStarted(url);
    };
    browser.onPageFinished = [this](int statusCode, const std::string& url) {
        ShowPage();
        OnPageFinished(statusCode, url);
    };
    browser.onPageErrorReceived = [this](const std::string&) { ShowPage(); };
}

void WebViewFrame::SetBackgroundColor(Color color) {
    background->SetColor(color);
}

void WebViewFrame::OnUpdate() {
    spinner->SetActive(showsSpinner && browser.IsLoading());
    if (Input::WasPressed(Key::Escape)) OnBackKey();
}

void WebViewFrame::OnBackKey() {
    // The browser's own history comes first; only without it does the key close the view, and
    // OnShouldClose can refuse by returning false.
    if (browser.CanGoBack()) return browser.GoBack();
    if (!OnShouldClose || OnShouldClose()) Object().Destroy();
}

void WebViewFrame::ShowHost() {
    ShowPlain(*hostText, platform::HostOf(browser.Url()));
}

// Switched off at once and destroyed later: one of the links may be in the middle of its click.
void WebViewFrame::ClearPage() {
    for (SceneObject* block : content->Children()) {
        block->SetActive(false);
        block->Destroy();
    }
    // Puts the content back at its origin, so a new page does not open at the old one's scroll
    // position.
    content->SetAnchoredPosition(Vec2(0));
}

void WebViewFrame::ShowPage() {
    ClearPage();
    ShowHost();
    for (const Block& block : browser.Page().blocks) AddBlock(block);
}

void WebViewFrame::AddBlock(const Block& block) {
    if (block.kind != Block::Kind::Link) {
        const auto& build = block.kind == Block::Kind::Heading ? headingTemplate : textTemplate;
        return ShowPlain(*Instantiate(build, &*content), block.text);
    }
    const Ref<Button> link = Instantiate(linkTemplate, &*content);
    link->Object().SetName(block.text);
    ShowPlain(*link->Object().GetComponentInChildren<Label>(true), block.text);
    // The address is copied into the handler, because the block belongs to a page that the browser
    // may have replaced by the time of the click.
    link->onClick.Add(this, [this, url = block.url] { browser.Load(url); });
}
