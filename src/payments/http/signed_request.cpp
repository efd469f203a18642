/*
 * Readies a request's parameters for signing and sending, and shows or hides its waiting overlay.
 * StampTime has to run before SortParams, because a new timestamp is appended at the end.
 * SendableFields keeps the order of Params and drops incomplete entries, and QueryWith puts the
 * digest in front of what is left.
 */
#include "payments/http/signed_request.h"

#include <unicode/coll.h>

#include <algorithm>

#include "engine/serial/date_time.h"
#include "payments/module/debug_log.h"
#include "payments/module/server_time_tool.h"
#include "payments/module/waitting_ui.h"

namespace NetWork {

std::string Param::Text() const {
    const auto text = []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return "";
        } else if constexpr (std::is_same_v<T, bool>) {
            // Spelt out because fmt would write a bool in lower case, and the text must be the
            // same wherever it is used.
            return held ? "True" : "False";
        } else {
            return fmt::format("{}", held);
        }
    };
    return std::visit(text, value);
}

void SignedRequest::ShowWaiting() const {
    // Without an overlay instance nothing is shown, and the request itself isn't affected.
    if (!WaittingUI::Instance) return;
    if (waitParentEx) {
        WaittingUI::Instance->Show(*waitParentEx, waitDesc);
    } else if (!waitName.empty()) {
        WaittingUI::Instance->Show(waitName, waitParent, waitDesc);
    }
}

void SignedRequest::HideWaiting() const {
    // Chooses the name with the same precedence as ShowWaiting, so that the overlay hidden is the
    // one that was shown.
    if (WaittingUI::Instance) WaittingUI::Instance->Hide(waitParentEx ? waitParentEx->Name() : waitName);
}

std::string SignedRequest::Timezone() {
    // Has no plus sign: "2" for two hours ahead, "-3" for three behind.
    return std::to_string(engine::DateTime::Now().UtcOffset().Hours());
}

void SignedRequest::StampTime(bool replaceExisting) {
    // Looks for the first timestamp. One that is there already is kept unless replaceExisting is
    // set, and then it is changed in place, so no second one appears.
    const auto stamp = std::ranges::find(Params, kTimestampName, &Param::key);
    if (stamp == Params.end()) {
        AddParam(kTimestampName, ServerTimeTool::ServerTimeSpanSecondsInt32());
    } else if (replaceExisting) {
        stamp->value = ServerTimeTool::ServerTimeSpanSecondsInt32();
    }
}

// Dictionary order, and not that of the device's language: Czech, for one, puts "charge_id" after "end_url", and
// the server would refuse the signature.
void SignedRequest::SortParams() {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> order(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw std::runtime_error("The collation rules are missing");
    // Stable, so parameters whose keys compare as equal stay in the order in which they were
    // added.
    std::ranges::stable_sort(
        Params, [&](const Param& a, const Param& b) { return order->compareUTF8(a.key, b.key, status) == UCOL_LESS; });
}

void SignedRequest::ReportUnsendable(std::string_view builder) const {
    for (const Param& param : Params) {
        if (param.IsSendable()) continue;
        // A parameter that lacks both is reported as "Key", since the key is tested first.
        DebugLog::LogError("{} 错误 api={} error:{}=null", builder, api, param.key.empty() ? "Key" : "Value");
    }
}

platform::HttpFields SignedRequest::SendableFields() const {
    platform::HttpFields fields;
    for (const Param& param : Params) {
        // The same test as in ReportUnsendable, so what is logged there is exactly what is left
        // out here.
        if (param.IsSendable()) fields.emplace_back(param.key, param.Text());
    }
    return fields;
}

std::string SignedRequest::QueryWith(const std::string& digest) const {
    platform::HttpFields fields = SendableFields();
    // Goes into the local list only; Params never holds the signature, so it can't end up in a
    // later digest.
    fields.emplace(fields.begin(), SignatureName, digest);
    return platform::EncodeForm(fields);
}

}  // namespace NetWork
