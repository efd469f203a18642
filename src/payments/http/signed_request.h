// What the requests of both back ends share: their parameters, how they are sent, and the waiting overlay.
// A request is a value: fill it in, then Post or Get it, which sends a copy.
#pragma once

#include <variant>

#include "payments/module/callback_def.h"
#include "platform/http.h"

namespace engine {
class SceneObject;
}

namespace NetWork {

struct Param {
    using Value = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

    std::string key;
    Value value;

    // The same in the signature and on the wire. Fractions take their shortest form, with a point.
    std::string Text() const;
    bool IsSendable() const { return !key.empty() && value.index() != 0; }
};

class SignedRequest {
public:
    static constexpr const char* SignatureName = "signature";

    std::string api;  // the endpoint's path
    bool isGet = false;
    bool useRawData = false;  // a JSON body in place of a form
    int repeat = 1;           // attempts left
    float repeatSpace = 0;    // seconds before each further attempt
    int timeout = 0;          // seconds
    std::vector<Param> Params;

    engine::Ref<engine::SceneObject> waitParent;
    engine::Ref<engine::SceneObject> waitParentEx;  // wins over the wait name
    std::string waitDesc;

    // For the caller's own use.
    std::string postContentType;
    int failType = 0;
    std::string failDesc;
    CallbackDef::OnCallBackParams0 OnFailedOK;
    bool needToken = true;
    bool isUnique = true;

    void AddParam(std::string key, Param::Value value) { Params.push_back({std::move(key), std::move(value)}); }

    const std::string& WaitName() const { return waitName; }
    void ShowWaiting() const;
    void HideWaiting() const;

    static std::string Authorization() { return {}; }
    static std::string Timezone();  // whole hours ahead of UTC

protected:
    static constexpr const char* kTimestampName = "timestamp";

    void StampTime(bool replaceExisting);
    void SortParams();
    // Logs each parameter that lacks its key or value, and so is neither sent nor signed.
    void ReportUnsendable(std::string_view builder) const;
    platform::HttpFields SendableFields() const;
    // The signature, then the parameters, percent-encoded.
    std::string QueryWith(const std::string& digest) const;

    std::string waitName;
};

}  // namespace NetWork
