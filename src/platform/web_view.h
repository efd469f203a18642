// The in-app browser: it fetches pages, follows redirects and offers their text and links for the game to draw.
// Its client takes a redirect only to a secure address, checked before that address is fetched (see http.h).
// It runs no scripts, and only records those it is given.
#pragma once

#include <memory>

#include "platform/http.h"
#include "platform/web_page.h"

namespace platform {

class WebView {
public:
    struct ScriptResult {
        std::string identifier;
        std::string resultCode;  // "0" is success
        std::string data;
    };
    using ScriptCallback = std::function<void(const ScriptResult&)>;

    // A listener may destroy the view. A load that is not cut short ends in one of the last two.
    std::function<void(const std::string& url)> onPageStarted;
    std::function<void(float progress)> onPageProgressChanged;
    std::function<void(int statusCode, const std::string& url)> onPageFinished;
    std::function<void(const std::string& error)> onPageErrorReceived;

    // The client must outlive the view.
    explicit WebView(Http& http) : http(http) {}
    WebView(const WebView&) = delete;
    ~WebView() { Stop(); }

    // Also how a link is followed. An address that is not IsSecureUrl is not fetched, and ends in an error.
    void Load(std::string address);
    bool CanGoBack() const { return history.size() > 1; }
    void GoBack();
    void Stop();
    // Forgets the page, the way back and the scripts.
    void CleanCache();

    // The address being loaded, then the one that its redirects led to, even if that could not be reached.
    std::string Url() const { return history.empty() ? "" : history.back(); }
    bool IsLoading() const { return loading != nullptr; }
    // After an error, a page that says so.
    const WebPage& Page() const { return page; }

    // Both answer at once, and fail while no page is loaded.
    void AddJavaScript(std::string script, const ScriptCallback& done = {});
    void EvaluateJavaScript(std::string script, const ScriptCallback& done = {});
    const std::vector<std::string>& Scripts() const { return scripts; }

private:
    void Receive(const HttpResponse& answer);
    void Fail(const std::string& error);

    Http& http;
    std::shared_ptr<Http::RequestId> loading;  // answers hold it weakly, so that a late one is dropped
    std::vector<std::string> history;
    WebPage page;
    bool hasPage = false;
    std::vector<std::string> scripts;
};

}  // namespace platform
