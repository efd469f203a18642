#include "payments/game_server/http_request.h"

#include <algorithm>
#include <charconv>

#include "engine/app/device.h"
#include "engine/app/web_request.h"
#include "engine/serial/json_value.h"
#include "payments/game_server/game_server_http_manager.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/module/server_time_tool.h"
#include "payments/toolbox/aes_utils.h"
#include "payments/toolbox/crypto.h"
#include "payments/toolbox/helper_funcs.h"

using engine::Json;

namespace NetWork {
namespace {

constexpr const char* kFileName = "file";

std::string WithAmpersandsEscaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) escaped += letter == '&' ? "%26" : std::string(1, letter);
    return escaped;
}

platform::HttpRequest Multipart(std::string url, const platform::HttpFields& fields) {
    const std::string boundary = HelperFuncs::CreateRandomIds(32);
    std::string body;
    for (const auto& [name, value] : fields) {
        const char* fileHeaders =
            name == kFileName ? "; filename=\"file\"\r\nContent-Type: application/octet-stream" : "";
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary,
                            platform::UrlEncode(name), fileHeaders, value);
    }
    body += "--" + boundary + "--\r\n";
    return {std::move(url),
            platform::HttpMethod::Post,
            {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
            std::move(body)};
}

}  // namespace

HttpRequest::HttpRequest(delegate_OnResult onResult) : OnResult(std::move(onResult)) {
    repeatSpace = 1;
    failDesc = "fail";
    timeout = defTimeOut;
}

HttpRequest::HttpRequest(std::string endpoint, delegate_OnResult onResult) : HttpRequest(std::move(onResult)) {
    api = std::move(endpoint);
}

void HttpRequest::UseEncrypt() {
    isEncrypt = true;
    useRawData = true;
}

void HttpRequest::UseGZipCompress() {
    zip = true;
    AddParam("gz_compress", 1);
}

void HttpRequest::SetNotUpdateTimestamp(int timestamp) {
    updateTimestamp = false;
    AddParam(kTimestampName, timestamp);
}

void HttpRequest::AddLoginParams(std::string distinct_id) {
    AddParam("timezone", Timezone());
    AddParam("language", engine::Device().info.language);
    AddParam("distinct_id", std::move(distinct_id));
}

bool HttpRequest::Post() const {
    return GameServerHttpManager::Post(*this);
}

bool HttpRequest::Get() const {
    return GameServerHttpManager::Get(*this);
}

int HttpRequest::GetParamTimeStamp() const {
    int seconds = ServerTimeTool::ServerTimeSpanSecondsInt32();
    if (const auto stamp = std::ranges::find(Params, kTimestampName, &Param::key); stamp != Params.end()) {
        const std::string text = stamp->Text();
        std::from_chars(text.data(), text.data() + text.size(), seconds);
    }
    return seconds;
}

void HttpRequest::GenSignature() {
    SortParams();
    std::string text;
    for (const auto& [key, value] : SendableFields()) {
        if (key == kFileName && !text.empty()) continue;
        const bool isEscaped = isGet && key.find("picture") != std::string::npos;
        text += (text.empty() ? "" : "&") + key + "=" + (isEscaped ? WithAmpersandsEscaped(value) : value);
    }
    signatured = Crypto::Sha1(text + FunctionDefine::Instance->authKey);
    if (needLog >= 1) DebugLog::Log("<color=#00C4FDFF>【Request {}】</color>", api);
}

void HttpRequest::GenEncryptSignature(std::string_view encrypted, int timestamp) {
    const std::string text = fmt::format("encrypted={0}&timestamp={1}", encrypted, timestamp);
    encryptSignatured = Crypto::Sha1(text + FunctionDefine::Instance->authKey);
    if (needLog >= 1) DebugLog::Log("<color=#00C4FDFF>【Request {}】EncryptSignature", api);
}

std::string HttpRequest::GenGetParams() {
    AutoTimestampParam();
    GenSignature();
    return QueryWith(signatured);
}

void HttpRequest::SetHttpFields(platform::HttpRequest& request) {
    AutoTimestampParam();
    ReportUnsendable("HttpRequest SetHttpFields");
    platform::HttpFields fields = SendableFields();
    if (fileData) fields.emplace_back(kFileName, *fileData);
    GenSignature();
    fields.emplace_back(SignatureName, signatured);
    request = fileData ? Multipart(request.url, fields) : engine::WebRequest::Form(request.url, fields);
}

std::string HttpRequest::GenPostJsonData() {
    AutoTimestampParam();
    ReportUnsendable("HttpRequest GenPostData");
    Json body;
    for (const auto& [key, value] : SendableFields()) body.Set(key, value);
    GenSignature();
    body.Set(SignatureName, signatured);
    return isEncrypt && FunctionDefine::Instance->isOpenMessageEncrypt ? Envelope(body.ToString()) : body.ToString();
}

std::vector<std::uint8_t> HttpRequest::GenPostByteData() {
    const std::string json = GenPostJsonData();
    return {json.begin(), json.end()};
}

std::string HttpRequest::Envelope(std::string_view body) {
    const std::optional<std::string> sealed = AESUtils::AESEncrypt(FunctionDefine::Instance->messageEncryptKey, body);
    if (!sealed) throw std::runtime_error("The request can't be encrypted with payment.messageEncryptKey");
    const std::string encrypted = HelperFuncs::ZipCompress(*sealed);
    const int timestamp = GetParamTimeStamp();
    GenEncryptSignature(encrypted, timestamp);
    return Json::Object({{"encrypted", encrypted}, {kTimestampName, timestamp}, {SignatureName, encryptSignatured}})
        .ToString();
}

}  // namespace NetWork
