/*
 * Runs the HTTP side of the payment server and the calls with which a test steers it. Each request
 * is turned into a Call, handed to the endpoint of its route and answered from the Answer that
 * comes back, all under one mutex. Expect, Settle and Orders take the same mutex, because they
 * touch the same orders from the caller's thread. The constructor sets keys and routes, binds the
 * port, and only then starts the listening thread; the destructor stops the server before it joins
 * that thread.
 */
#include "sandbox_server/server.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "sandbox_server/endpoints.h"

namespace sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 1 << 20;
constexpr int kBadRequest = 400;

using Endpoint = std::function<Answer(Site&, const Call&)>;

// Query parameters, form fields and multipart parts end up in one map, so endpoints needn't know
// how a value was sent. A part replaces a parameter of the same name. A JSON body is kept as raw
// text and adds no fields.
Call ReadCall(const httplib::Request& request) {
    Call call{.fields = {request.params.begin(), request.params.end()}};
    for (const auto& [name, part] : request.files) call.fields[name] = part.content;
    if (request.get_header_value("Content-Type").starts_with("application/json")) call.jsonBody = request.body;
    call.hasClientHeaders =
        request.has_header("UnityVer") && request.has_header("AppVer") && request.has_header("AppPlatform");
    return call;
}

// The channel is captured by value, because the handler outlives this call.
Endpoint Launch(std::string channel) {
    return [channel](Site& site, const Call& call) { return LaunchPayment(site, call, channel); };
}

// Every field is checked before Expect is called, so a refused request leaves no expectation
// behind.
Answer ExpectScenario(Site& site, const Call& call) {
    const std::optional<Scenario> scenario = ScenarioNamed(ValueOf(call.fields, "scenario"));
    if (!scenario) return {"There is no such scenario\n", kBadRequest, "text/plain"};
    const std::string queries = ValueOf(call.fields, "queries");
    const int pendingQueries = queries.empty() ? Expectation::kPendingQueries : std::atoi(queries.c_str());
    // atoi returns 0 for text without a number, so 0 counts only when "0" was written: "abc" is
    // refused.
    if (pendingQueries < 0 || (pendingQueries == 0 && queries != "0")) {
        return {"queries must be a whole number\n", kBadRequest, "text/plain"};
    }
    const std::string firstAnswer = ValueOf(call.fields, "answer");
    if (!firstAnswer.empty() && !IsOddAnswer(firstAnswer)) {
        return {"answer must be an error code, http_error or not_json\n", kBadRequest, "text/plain"};
    }
    const std::string answers = ValueOf(call.fields, "answers");
    const int oddAnswers = answers.empty() ? 1 : std::atoi(answers.c_str());
    // No such care is needed here: 0 is not allowed, so text that atoi turns into 0 fails the same
    // test.
    if (oddAnswers < 1) return {"answers must be a whole number above 0\n", kBadRequest, "text/plain"};
    site.orders.Expect({*scenario, pendingQueries, firstAnswer, oddAnswers});
    return {.body = "ok\n", .contentType = "text/plain"};
}

}  // namespace

struct Server::State {
    // The lock spans the whole endpoint, so endpoints may read and change orders without locking,
    // but must not call a Server method that locks: the mutex is not recursive. The handler keeps
    // a pointer to this State, which also owns the http object that stores it.
    httplib::Server::Handler Serve(Endpoint endpoint) {
        return [this, endpoint](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            const Answer answer = endpoint(site, ReadCall(request));
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType);
            if (!answer.location.empty()) response.set_header("Location", answer.location);
        };
    }

    void AddRoutes() {
        http.Post("/api/v1/payments/paypal", Serve(Launch("paypal")));
        http.Post("/api/v1/payments/citcon_cashapp", Serve(Launch("cash_app")));
        http.Post("/api/v1/payments/credit_card", Serve(Launch("credit_card")));
        http.Get("/api/v1/client/orders/query", Serve(QueryOrder));
        http.Post("/api/charge/create/", Serve(CreateCharge));
        http.Post("/api/charge/webview/commit", Serve(CommitCharge));
        http.Get(kPayPath, Serve(PayPage));
        http.Get(kSettlePath, Serve(SettlePage));
        http.Get(kEndPath, Serve(EndPage));
        http.Post("/sandbox/expect", Serve(ExpectScenario));
    }

    int Bind(int port) {
        // The library's default would let a second server share the port and take half the requests.
        http.set_socket_options([](int socket) {
            const int on = 1;
            // With SO_REUSEADDR a restarted server can take its port again while old connections
            // are still winding down. The options have to be set before the bind below.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // The two calls report differently: the first returns the chosen port or a negative
        // number, the second only whether it worked. Both are brought to a port number, or -1 on
        // failure.
        const int bound = port == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, port) ? port : -1;
        if (bound <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
        return bound;
    }

    std::mutex mutex;  // over the orders
    Site site;
    httplib::Server http;
    std::thread thread;
};

Server::Server(Keys keys, int port) : state(std::make_unique<State>()) {
    state->site.keys = std::move(keys);
    state->AddRoutes();
    state->http.set_payload_max_length(kMaxRequestBytes);
    state->http.set_keep_alive_max_count(1);  // an idle connection would hold up the end
    // Bind can throw. No thread runs yet at this point, so a failed constructor has nothing to
    // join.
    state->site.url = std::string("http://") + kHost + ":" + std::to_string(state->Bind(port));
    // The thread may hold this because a Server can be neither copied nor moved. The wait below
    // lets the constructor return only once the loop runs, so that a stop right afterwards finds
    // it running.
    state->thread = std::thread([this] { state->http.listen_after_bind(); });
    while (!state->http.is_running()) std::this_thread::yield();
}

// stop makes listen_after_bind return, without which join would wait forever. Destroying a thread
// that is still joinable would end the program.
Server::~Server() {
    state->http.stop();
    state->thread.join();
}

// Read without the mutex, so the address must stay as the constructor left it.
std::string Server::Url() const {
    return state->site.url;
}

std::string Server::GameSettings() const {
    const Keys& keys = state->site.keys;
    nlohmann::ordered_json settings;
    settings["payment"] = {{"payCenterUrl", Url()},
                           {"payCenterAppKey", keys.appKey},
                           {"payCenterAppSecret", keys.appSecret},
                           {"authKey", keys.authKey},
                           {"messageEncryptKey", keys.messageKey}};
    return settings.dump();
}

// Takes no lock itself: the overload it calls does, and locking twice would deadlock.
void Server::Expect(Scenario scenario, int pendingQueries) {
    Expect({scenario, pendingQueries});
}

void Server::Expect(Expectation expectation) {
    const std::lock_guard lock(state->mutex);
    state->site.orders.Expect(std::move(expectation));
}

// The lookup, the check and the change share one lock, so no request can end the order in between.
bool Server::Settle(std::string_view orderNumber, OrderState outcome) {
    const std::lock_guard lock(state->mutex);
    Order* order = state->site.orders.Find(orderNumber);
    if (!order || !order->IsOpen()) return false;
    order->state = outcome;
    return true;
}

// Returns copies made under the lock; later changes to the orders don't show in them.
std::vector<Order> Server::Orders() const {
    const std::lock_guard lock(state->mutex);
    return {state->site.orders.All().begin(), state->site.orders.All().end()};
}

}  // namespace sandbox
