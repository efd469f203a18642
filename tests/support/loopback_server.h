// A real HTTP server on a free port of this machine, for one test.
#pragma once

#include <iosfwd>
#include <memory>

#include "platform/http.h"

namespace test {

struct ServedRequest {
    std::string method;  // "GET"
    std::string path;
    std::string target;               // the path with its query, as sent
    platform::HttpFields parameters;  // of the query and of a form, decoded
    platform::HttpFields headers;
    std::string body;

    // Empty when absent.
    std::string Parameter(std::string_view name) const;
    std::string Header(std::string_view name) const;
};
// For a test's failure: "POST /path".
void PrintTo(const ServedRequest& request, std::ostream* out);

struct ServedReply {
    int status = 200;
    std::string body;
    platform::HttpFields headers;
    double delaySeconds = 0;  // real time, cut short when the server ends
};

class LoopbackServer {
public:
    // Runs on the server's threads, one call at a time.
    using Handler = std::function<ServedReply(const ServedRequest&)>;

    // SelfSigned speaks HTTPS, with a new certificate that is sound except that no authority has signed it.
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Handler handler, Security security = Security::None);
    // Gives every request this reply.
    explicit LoopbackServer(ServedReply reply, Security security = Security::None);
    ~LoopbackServer();

    // "http://127.0.0.1:PORT", or its https form, and the path.
    std::string Url(std::string_view path = "") const;
    std::vector<ServedRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// Asks the server at `url` ("http://127.0.0.1:PORT") the same, and gives back its reply: a server that stands in
// front of another, as one that holds some of its answers back. A request that it can't pass on is answered 502.
ServedReply Forward(const ServedRequest& request, const std::string& url);

// An address at which connections are refused.
inline constexpr const char* kClosedUrl = "http://127.0.0.1:1";

}  // namespace test
