/*
 * Carries out HTTP requests on one libcurl multi handle that they all share. Send sets up a
 * Transfer and returns its id; Poll then lets libcurl work, hands each finished result to its
 * Transfer, and runs the callbacks of those that have ended. A Transfer can also end early, when
 * it is refused at its start or aborted, but its callback still waits for Poll. Redirects stay
 * within the same Transfer, which goes back into the multi handle for each hop. Nothing is locked,
 * so all calls have to come from one thread.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <list>

namespace platform {
namespace {

// Makes a deleter type of a C release function, so that a unique_ptr can own a libcurl or system
// handle. A unique_ptr doesn't call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

// Rounds up, because libcurl takes 0 as no limit of the caller's: 0.0004 seconds become 1 ms, not
// 0. Negative times become 0, and the cap of a day (86,400,000 ms) fits a 32-bit long.
long Milliseconds(double seconds) {
    constexpr double kDay = 86400;
    return std::lround(std::ceil(std::clamp(seconds, 0.0, kDay) * 1000));
}

// Text of blanks alone gives an empty view: the first step removes all of it, and npos + 1 in the
// second wraps to 0.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Applied twice to "HTTP/1.1 404 Not Found" it leaves "404 Not Found", then "Not Found". Without a
// space nothing is left, as for an HTTP/2 status line, which has no reason text.
std::string_view AfterFirstWord(std::string_view text) {
    return Trimmed(text.substr(std::min(text.find(' '), text.size())));
}

// One request from its sending to its callback. libcurl keeps pointers into it, so it never moves.
class Transfer {
public:
    Transfer(CURLM* multi, Http::RequestId id, HttpRequest sent, Http::Callback done)
        : multi(multi), id(id), request(std::move(sent)), done(std::move(done)) {
        // A request refused here is still kept and answered by the next Poll, after Send has
        // returned its id. A zero byte in the address is refused because libcurl would read the
        // address only as far as that.
        if (!easy) {
            End(HttpOutcome::Error, "The HTTP client could not be started");
        } else if (!AddHeaders() || request.url.find('\0') != std::string::npos) {
            End(HttpOutcome::Error, "The address or a header holds a control character");
        } else {
            Configure();
            curl_multi_add_handle(multi, easy.get());
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must leave the multi handle before it is cleaned up. Detaching again after
    // End does no harm.
    ~Transfer() { Detach(); }

    Http::RequestId Id() const { return id; }
    bool Uses(const CURL* handle) const { return easy.get() == handle; }
    bool HasEnded() const { return ended; }
    void Answer() const {
        if (done) done(response);
    }

    void Complete(CURLcode result) {
        response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (const char* url = Info<char*>(CURLINFO_EFFECTIVE_URL)) response.finalUrl = url;
        // With following turned off, libcurl only names the address that a redirect leads to. When
        // maxRedirects is 0, the redirect itself is the finished reply.
        if (result == CURLE_OK && request.maxRedirects > 0 && Info<char*>(CURLINFO_REDIRECT_URL) != nullptr) {
            return Redirect(Info<char*>(CURLINFO_REDIRECT_URL));
        }
        if (result == CURLE_OK) return End(HttpOutcome::Finished, "");
        // The callbacks write to memory alone; it is Accept that stops a transfer in this way.
        if (result == CURLE_WRITE_ERROR) return End(HttpOutcome::Error, "The reply is too long");
        const char* reason = errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(result);
        if (result != CURLE_OPERATION_TIMEDOUT) return End(HttpOutcome::Error, reason);
        // This time stays 0 until the connection is ready, TLS included, so running out of time
        // before that counts as a failure to connect.
        const bool connected = Info<curl_off_t>(CURLINFO_PRETRANSFER_TIME_T) > 0;
        End(connected ? HttpOutcome::TimedOut : HttpOutcome::ConnectionTimedOut, reason);
    }

    void End(HttpOutcome outcome, const char* error) {
        response.outcome = outcome;
        response.error = error;
        // A partial body is never handed on; status and headers stay.
        if (outcome != HttpOutcome::Finished) response.body.clear();
        ended = true;
        Detach();
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so a value must have exactly the type
    // that its option expects: 1L rather than 1, or a curl_off_t.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    template <class T>
    T Info(CURLINFO name) const {
        T value{};
        curl_easy_getinfo(easy.get(), name, &value);
        return value;
    }

    void Detach() {
        if (easy) curl_multi_remove_handle(multi, easy.get());
    }

    // libcurl would contact a redirect's address before anyone could look at it, so each hop is taken here, once the
    // address that it leads to has been found fit.
    void Redirect(std::string target) {
        // isSecure tells of the first address, so a request that began with https stays on https
        // at every hop.
        const bool isDowngrade = isSecure && !curl_strnequal(target.c_str(), "https:", 6);
        if (!IsSecureUrl(target) || isDowngrade) {
            response.finalUrl = std::move(target);
            return End(HttpOutcome::Error, "The server redirected to an address that is not secure");
        }
        // With maxRedirects at 2, the third redirect ends the request.
        if (++redirects > request.maxRedirects) return End(HttpOutcome::Error, "The server redirected too many times");
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The time limit covers all hops together: after 4 of 10 seconds, the next hop gets 6000
        // ms. Without this check, a used-up limit would reach libcurl as 0, which means none.
        if (request.timeoutSeconds > 0 && elapsed >= request.timeoutSeconds) {
            return End(HttpOutcome::TimedOut, "The redirects took longer than the request may");
        }

        // A handle that is still in the multi handle can't be added again, so it is taken out
        // before its options change.
        Detach();
        // As browsers do: only a 307 or 308 asks for the form again; the others lead to a page to be fetched.
        if (request.method == HttpMethod::Post && response.status != 307 && response.status != 308) {
            // Remembered, so that a 307 further on repeats the GET and not the form.
            request.method = HttpMethod::Get;
            Set(CURLOPT_HTTPGET, 1L);
        }
        Set(CURLOPT_URL, target.c_str());  // libcurl keeps a copy
        // Decided anew for each hop; null undoes the "*" of an earlier loopback address.
        Set(CURLOPT_NOPROXY, IsLoopbackUrl(target) ? "*" : static_cast<const char*>(nullptr));
        if (request.timeoutSeconds > 0) Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds - elapsed));
        response.body.clear();
        response.headers.clear();
        errorText[0] = '\0';
        curl_multi_add_handle(multi, easy.get());
    }

    // False for a header with a line break, which would smuggle in another.
    bool AddHeaders() {
        // A name with nothing after its colon keeps libcurl from sending that header, and so from
        // waiting for a "100 Continue" before a form. It also gives the list its head, which later
        // appends leave in place.
        headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers) {
            // libcurl's notation: "Name;" sends a header without a value, while "Name:" would
            // remove it.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            curl_slist_append(headers.get(), line.c_str());
        }
        return true;
    }

    void Configure() {
        isSecure = curl_strnequal(request.url.c_str(), "https:", 6) != 0;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // never hold up a frame for a name look-up that has timed out
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        // A proxy would look for a loopback address on its own machine.
        if (IsLoopbackUrl(request.url)) Set(CURLOPT_NOPROXY, "*");
        if (request.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.method == HttpMethod::Post) {
            // The size is given so that a body may hold zero bytes. libcurl doesn't copy the body,
            // which must stay unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    // Answering with less than was given makes libcurl give up.
    std::size_t Accept(std::size_t count) {
        // Headers and bodies of all hops count together. With a limit of 1000 and 400 received,
        // 600 more pass and 601 do not.
        receivedBytes += count;
        return receivedBytes <= request.maxReplyBytes ? count : 0;
    }

    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.response.body.append(data, count);
        return transfer.Accept(count);
    }

    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view line(data, count);
        if (line.starts_with("HTTP/")) {
            transfer.response.headers.clear();  // those of a redirect
            transfer.response.statusText = AfterFirstWord(AfterFirstWord(line));
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            transfer.response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
        }
        return transfer.Accept(count);
    }

    CURLM* multi;
    Http::RequestId id;
    HttpRequest request;
    Http::Callback done;
    HttpResponse response;
    bool isSecure = false;
    int redirects = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::size_t receivedBytes = 0;
    bool ended = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    // Declared last so that it is destroyed first, while the headers, error text and body that it
    // points to still exist.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
};

class CurlHttp final : public Http {
public:
    RequestId Send(HttpRequest request, Callback done) override {
        if (!multi) {
            // Runs once in the process, at the first Send.
            [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
        }
        return transfers.emplace_back(multi.get(), ++lastId, std::move(request), std::move(done)).Id();
    }

    void Abort(RequestId id) override {
        for (Transfer& transfer : transfers) {
            if (transfer.Id() == id && !transfer.HasEnded()) transfer.End(HttpOutcome::Aborted, "Request aborted");
        }
    }

    void Poll() override {
        if (transfers.empty()) return;
        Advance();
        // Taken out first, because a callback may send or abort.
        std::list<Transfer> ended;
        for (auto next = transfers.begin(); next != transfers.end();) {
            const auto transfer = next++;
            // Splicing moves the list's node and not the Transfer, so libcurl's pointers stay
            // valid.
            if (transfer->HasEnded()) ended.splice(ended.end(), transfers, transfer);
        }
        for (const Transfer& transfer : ended) transfer.Answer();
    }

    bool IsBusy() const override { return !transfers.empty(); }

    bool IsReachable() const override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0) return true;  // unknown: let a request find out
        const std::unique_ptr<ifaddrs, Releaser<freeifaddrs>> list(first);
        for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
            const int family = link->ifa_addr != nullptr ? link->ifa_addr->sa_family : AF_UNSPEC;
            // Loopback is left out, as it runs even when the machine is offline.
            const bool isUp = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
            if (isUp && (family == AF_INET || family == AF_INET6)) return true;
        }
        return false;
    }

private:
    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* next = curl_multi_info_read(multi.get(), &count)) {
            // Copied, because libcurl's message doesn't outlast the removal of its handle, which
            // Complete brings about.
            const CURLMsg message = *next;
            if (message.msg != CURLMSG_DONE) continue;
            for (Transfer& transfer : transfers) {
                if (transfer.Uses(message.easy_handle)) transfer.Complete(message.data.result);
            }
        }
    }

    // Declared before the transfers so that it outlives them: their destructors still detach from
    // it.
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi;
    std::list<Transfer> transfers;
    RequestId lastId = 0;
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp() {
    return std::make_unique<CurlHttp>();
}

}  // namespace platform
