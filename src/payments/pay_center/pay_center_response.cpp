#include "payments/pay_center/pay_center_response.h"

#include <algorithm>

#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/toolbox/aes_tool.h"

namespace NetWorkPayC {

std::string PayCenterResponse::ErrorString() const {
    if (!error) return {};
    return fmt::format("error_code={0},error_msg={1}", error->error_code, HTTPHelper::Redacted(error->error_msg));
}

std::string PayCenterResponse::ErrorStringToUser() const {
    const bool isForUser = error && error->error_msg.find("Request Successfully") == std::string::npos;
    return isForUser ? error->error_msg : "Charge Failed";
}

std::string PayCenterResponse::ToJson() const {
    return JsonHelper::ToJson(*this);
}

PayCenterResponse PayCenterResponse::Unreadable(std::string_view reason) {
    PayCenterResponse unreadable = Failure(fmt::format("Request Successfully, but the reply is of no use: {}", reason));
    unreadable.isUnreadable = true;
    return unreadable;
}

std::vector<NetWork::JavaScript> LaunchCreditCardData::HelperToJavaScript() const {
    std::vector<NetWork::JavaScript> scripts;
    for (const auto& [sub_string, content] : helpers) {
        if (sub_string.empty() || std::ranges::count(content, '#') != 1) continue;
        const std::size_t mark = content.find('#');
        const AESTool cipher{FunctionDefine::Instance->payCenterAppSecret, content.substr(0, mark)};
        try {
            scripts.push_back({sub_string, cipher.Decipher(content.substr(mark + 1))});
        } catch (const std::invalid_argument& failure) {
            DebugLog::LogError("A payment page's script can't be decrypted: {}", failure.what());
        }
    }
    return scripts;
}

}  // namespace NetWorkPayC
