#include "support/loopback_server.h"

#include <httplib.h>
#include <ostream>

namespace test {
namespace {

// Makes a new key and certificate in memory for each server. Both may be freed on return, as the
// server's TLS context holds its own references.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer equals the subject, which makes the certificate self-signed, so the subject must
    // be complete before it is copied.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last because the signature covers all the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

ServedReply Forward(const ServedRequest& request, const std::string& url) {
    httplib::Client client(url);
    client.set_read_timeout(std::chrono::seconds(30));
    httplib::Headers headers;
    // Those of the connection, and the addresses that the server notes among them, are the client's own.
    constexpr std::array kOwn = {"Host", "Content-Length", "Content-Type", "Connection"};
    for (const auto& [name, value] : request.headers) {
        const bool isOwn =
            std::ranges::find(kOwn, name) != kOwn.end() || name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
        if (!isOwn) headers.emplace(name, value);
    }
    // Passed to Post separately, which is why it is among the headers left out above.
    const std::string type = request.Header("Content-Type");
    const httplib::Result result = request.method == "GET" ? client.Get(request.target, headers)
                                                           : client.Post(request.target, headers, request.body, type);
    // A failed connection becomes an ordinary 502 reply, so the caller needs no second path for
    // errors.
    if (!result) return {502, "no reply from " + url};
    return {result->status, result->body, {{"Content-Type", result->get_header_value("Content-Type")}}};
}

// The first match wins when a name is repeated. A missing parameter and an empty one both give an
// empty string.
std::string ServedRequest::Parameter(std::string_view name) const {
    for (const auto& [key, value] : parameters) {
        if (key == name) return value;
    }
    return {};
}

// Borrows the lookup of HttpResponse, so names are matched alike in requests and replies.
std::string ServedRequest::Header(std::string_view name) const {
    return platform::HttpResponse{.headers = headers}.Header(name);
}

void PrintTo(const ServedRequest& request, std::ostream* out) {
    *out << request.method << ' ' << request.target;
}

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({.method = request.method,
                            .path = request.path,
                            .target = request.target,
                            .parameters = {request.params.begin(), request.params.end()},
                            .headers = {request.headers.begin(), request.headers.end()},
                            .body = request.body});
        // The handler runs under the lock, so calls to it never overlap, and it must not call
        // Requests(), which would wait for the same mutex. The reference to the last request is
        // not used after the wait, when the list may have grown.
        const ServedReply reply = handler(requests.back());
        // Waiting releases the mutex, so a delayed reply holds up neither other requests nor
        // Requests().
        ending.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return isEnding; });
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    Handler handler;
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable ending;
    bool isEnding = false;
    std::vector<ServedRequest> requests;
};

LoopbackServer::LoopbackServer(Handler handler, Security security) : state(std::make_unique<State>()) {
    const bool isSecure = security == Security::SelfSigned;
    state->server = isSecure ? SelfSignedServer() : std::make_unique<httplib::Server>();
    state->scheme = isSecure ? "https" : "http";
    state->handler = std::move(handler);
    // Bound to the address of the State, which lives on the heap and stays put until the thread
    // has been joined.
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    state->server->Get(".*", serve).Post(".*", serve);
    state->server->set_keep_alive_max_count(1);  // an idle connection would hold up the end
    state->port = state->server->bind_to_any_port("127.0.0.1");
    if (state->port <= 0) throw std::runtime_error("no loopback port is free");
    // The port is bound before the thread starts, so Url is valid at once. Waiting until the
    // server runs also keeps an early destructor from calling stop() too soon and then joining a
    // thread that never ends.
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running()) std::this_thread::yield();
}

LoopbackServer::LoopbackServer(ServedReply reply, Security security)
    : LoopbackServer([reply](const ServedRequest&) { return reply; }, security) {}

LoopbackServer::~LoopbackServer() {
    {
        // Under the lock, so that a reply about to wait cannot miss the change between its check
        // and its sleep.
        const std::lock_guard lock(state->mutex);
        state->isEnding = true;
    }
    state->ending.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return state->scheme + "://127.0.0.1:" + std::to_string(state->port) + std::string(path);
}

// Returns a copy, since the server's threads may add to the list at any time.
std::vector<ServedRequest> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

}  // namespace test
