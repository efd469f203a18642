// Asynchronous HTTP and HTTPS. Certificates are verified, and answers arrive on the main thread. A redirect is
// followed, up to a request's limit, only to an address that IsSecureUrl accepts (and from HTTPS only to HTTPS), and
// where it leads is checked before that address is contacted: nothing, a form least of all, reaches one refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Head, Post };

// Name and value, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpFields headers;
    std::string body;
    double timeoutSeconds = 60;  // for the whole exchange; 0 for none
    double connectTimeoutSeconds = 20;
    std::size_t maxReplyBytes = 8 << 20;  // a longer reply is an Error
    // Redirects followed before one more is an Error. With 0, a redirect is the answer, its Location unvisited.
    int maxRedirects = 10;
};

enum class HttpOutcome {
    Finished,  // the server answered, with whatever status
    Error,
    Aborted,
    ConnectionTimedOut,
    TimedOut,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Finished;
    int status = 0;
    std::string body;
    std::string statusText;  // "Not Found"
    std::string finalUrl;    // after redirects; where a refused one led, when that is why it did not finish
    std::string error;       // why it did not finish
    HttpFields headers;

    // Finished with a 2xx status.
    bool Succeeded() const { return outcome == HttpOutcome::Finished && status / 100 == 2; }
    // The name's case does not matter. Empty when there is no such header.
    std::string Header(std::string_view name) const;
};

class Http {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // The callback runs once, from a later Poll.
    virtual RequestId Send(HttpRequest request, Callback done) = 0;
    // The request, if still in flight, ends as Aborted.
    virtual void Abort(RequestId id) = 0;
    // Moves transfers on without blocking and runs the callbacks of those that ended.
    virtual void Poll() = 0;
    // Whether a transfer is waiting on the network.
    virtual bool IsBusy() const = 0;
    // Whether the device is on any network; it says nothing of a particular server.
    virtual bool IsReachable() const = 0;
};

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
// Undoes percent-encoding and reads "+" as a blank.
std::string UrlDecode(std::string_view text);
// "a=1&b=2", encoded: a query or the body of a form.
std::string EncodeForm(const HttpFields& fields);
// The host of an http or https address in lower case; empty for anything else.
std::string HostOf(std::string_view url);
bool IsLoopbackUrl(std::string_view url);
// Whether an address is fit to carry a payment: HTTPS, or HTTP within this machine.
bool IsSecureUrl(std::string_view url);

}  // namespace platform
