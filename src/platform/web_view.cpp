/*
 * Load records the address, sends the request and announces the start; the answer returns through
 * Receive, which parses the page or hands over to Fail. Every load gets its own shared request id,
 * and a weak copy of it tells whether that load is still current. Listeners may stop, restart or
 * destroy the view, so that copy is checked before the load goes on.
 */
#include "platform/web_view.h"

namespace platform {
namespace {

constexpr std::size_t kMaxPageBytes = 2 << 20;

// The listener is copied and its arguments are the caller's own, because it may destroy the view.
template <class Listener, class... Args>
void Raise(Listener listener, const Args&... args) {
    if (listener) listener(args...);
}

}  // namespace

void WebView::Load(std::string address) {
    Stop();
    history.push_back(address);
    hasPage = false;
    loading = std::make_shared<Http::RequestId>();
    const std::weak_ptr<Http::RequestId> thisLoad = loading;
    if (IsSecureUrl(address)) {
        const auto receive = [this, thisLoad](const HttpResponse& answer) {
            if (!thisLoad.expired()) Receive(answer);
        };
        *loading = http.Send({.url = address, .maxReplyBytes = kMaxPageBytes}, receive);
    }
    Raise(onPageStarted, address);
    if (!thisLoad.expired() && !IsSecureUrl(address)) Fail("The address is not a secure web address");
}

void WebView::GoBack() {
    if (!CanGoBack()) return;
    const std::string former = history[history.size() - 2];
    // Drops the former address along with the current one, because Load adds it again: A, B, C is
    // cut to A and then becomes A, B.
    history.resize(history.size() - 2);
    Load(former);
}

void WebView::Stop() {
    if (loading) http.Abort(*loading);
    loading.reset();
}

void WebView::CleanCache() {
    // The current address has to stay, as Receive writes to the last entry when a running load is
    // answered.
    if (!history.empty()) history.erase(history.begin(), history.end() - 1);
    page = {};
    hasPage = false;
    scripts.clear();
}

void WebView::AddJavaScript(std::string script, const ScriptCallback& done) {
    if (!hasPage) return Raise(done, ScriptResult{"", "-1", "No page is loaded"});
    scripts.push_back(std::move(script));
    // The identifier is the script's place in the list, from "1". Load keeps the list, so
    // numbering runs on until CleanCache.
    Raise(done, ScriptResult{std::to_string(scripts.size()), "0", ""});
}

void WebView::EvaluateJavaScript(std::string script, const ScriptCallback& done) {
    AddJavaScript(std::move(script), done);
}

void WebView::Receive(const HttpResponse& answer) {
    if (!answer.finalUrl.empty()) history.back() = answer.finalUrl;
    if (answer.outcome != HttpOutcome::Finished) return Fail(answer.error);
    const std::string address = Url();
    // Kept for a client that names a final address of its own, as a test's does.
    if (!IsSecureUrl(address)) return Fail("The page was redirected to an address that is not secure");

    page = WebPage::FromHtml(answer.body, address);
    hasPage = true;
    const std::weak_ptr<Http::RequestId> thisLoad = loading;
    Raise(onPageProgressChanged, 1.f);
    if (thisLoad.expired()) return;
    loading.reset();
    Raise(onPageFinished, answer.status, address);
}

void WebView::Fail(const std::string& error) {
    using Kind = WebPage::Block::Kind;
    loading.reset();
    // Load has left hasPage false, so scripts are still refused while this page is shown.
    page = {.blocks = {{Kind::Heading, "This page can't be opened"}, {Kind::Text, error}}};
    Raise(onPageErrorReceived, error);
}

}  // namespace platform
