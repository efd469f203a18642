#include "payments/pay_center/pay_center_request.h"

#include <algorithm>

#include "engine/app/web_request.h"
#include "engine/serial/json_value.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/pay_center/pay_center_http_manager.h"
#include "payments/toolbox/crypto.h"
#include "payments/toolbox/helper_funcs.h"

namespace NetWorkPayC {
namespace {

constexpr int kNonceLength = 16;
constexpr const char* kUserIdName = "app_user_id";
constexpr int kAttempts = 5;

std::string Raised(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

engine::Json ToJson(const NetWork::Param::Value& value) {
    const auto convert = [](const auto& held) -> engine::Json {
        if constexpr (std::is_convertible_v<decltype(held), engine::Json>) return held;
        return {};
    };
    return std::visit(convert, value);
}

bool IsTextOrWhole(const NetWork::Param::Value& value) {
    return holds_alternative<std::string>(value) || holds_alternative<std::int32_t>(value) ||
           holds_alternative<std::int64_t>(value);
}

}  // namespace

PayCenterRequest::PayCenterRequest(delegate_OnResult onResult) : OnResult(std::move(onResult)) {
    failDesc = "Fail";
    timeout = defTimeOut;
    AddParam("nonce", Crypto::RandomText(nonceChars, kNonceLength));
    AddParam("app_key", FunctionDefine::Instance->payCenterAppKey);
    AddParam(kUserIdName, HelperFuncs::GetUserId());
}

PayCenterRequest::PayCenterRequest(std::string endpoint, delegate_OnResult onResult)
    : PayCenterRequest(std::move(onResult)) {
    api = std::move(endpoint);
    repeat = kAttempts;
    repeatSpace = 1;
}

void PayCenterRequest::SetAppUserId(int userId) {
    const auto id = std::ranges::find(Params, kUserIdName, &NetWork::Param::key);
    if (id == Params.end()) return AddParam(kUserIdName, userId);
    id->value = userId;
}

bool PayCenterRequest::Post() const {
    return PayCenterHttpManager::Post(*this);
}

bool PayCenterRequest::Get() const {
    return PayCenterHttpManager::Get(*this);
}

void PayCenterRequest::GenSignature() {
    SortParams();
    std::string text;
    for (const auto& [key, value] : SendableFields()) {
        text += HelperFuncs::StringToBase64String(key) + HelperFuncs::StringToBase64String(value) + "&";
    }
    signature = Crypto::Md5(text + FunctionDefine::Instance->payCenterAppSecret);
    DebugLog::Log("PayCenterRequest api={} signature={}", api, signature);
}

std::string PayCenterRequest::GenGetParams() {
    AutoTimestampParam();
    GenSignature();
    return QueryWith(signature);
}

void PayCenterRequest::SetHttpFields(platform::HttpRequest& request) {
    AutoTimestampParam();
    ReportUnsendable("PayCenterRequest SetHttpFields");
    platform::HttpFields fields = SendableFields();
    GenSignature();
    fields.emplace_back(SignatureName, signature);
    request = engine::WebRequest::Form(request.url, fields);
}

platform::HttpFields PayCenterRequest::GenStrictFormFields() {
    AutoTimestampParam();
    std::erase_if(Params, [this](const NetWork::Param& param) {
        if (IsTextOrWhole(param.value)) return false;
        DebugLog::LogError("PayCenterRequest api={}: a form can't hold the value of {}", api, param.key);
        return true;
    });
    platform::HttpFields fields = SendableFields();
    GenSignature();
    fields.emplace_back(SignatureName, signature);
    return fields;
}

std::string PayCenterRequest::GenPostJsonData() {
    AutoTimestampParam();
    ReportUnsendable("PayCenterRequest GenPostData");
    engine::Json body;
    for (const NetWork::Param& param : Params) {
        if (param.IsSendable()) body.Set(param.key, ToJson(param.value));
    }
    GenSignature();
    body.Set(SignatureName, signature);
    return body.ToString();
}

std::vector<std::uint8_t> PayCenterRequest::GenPostByteData() {
    const std::string json = GenPostJsonData();
    return {json.begin(), json.end()};
}

std::string PayCenterRequest::Hash(std::string_view text) {
    return Raised(Crypto::Sha1(text));
}

std::string PayCenterRequest::GetMD5X2(std::string_view text) {
    return Raised(Crypto::Md5(text));
}

QueryOrderRequest::QueryOrderRequest(std::string order_no, delegate_OnResult onResult)
    : PayCenterRequest(std::string(kEndpoint), std::move(onResult)) {
    repeatSpace = 2;
    timeout = 60;
    AddParam("order_no", std::move(order_no));
}

GetMerchantRequest::GetMerchantRequest(std::string group, delegate_OnResult onResult)
    : PayCenterRequest("pay/merchant", std::move(onResult)) {
    AddParam("group", std::move(group));
    AddParam("version", FunctionDefine::Instance->buildCode);
}

}  // namespace NetWorkPayC
