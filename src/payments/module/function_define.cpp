#include "payments/module/function_define.h"

#include "engine/app/device.h"
#include "engine/app/preferences.h"
#include "payments/module/debug_log.h"
#include "payments/module/server_time_tool.h"
#include "payments/toolbox/crypto.h"
#include "platform/web_view.h"

using namespace engine;

namespace {

constexpr std::string_view kUserIdKey = "Brackenfold_UserId";
constexpr int kFirstUserId = 10000;
constexpr int kUserIdLimit = 50000;

int LoadOrCreateUserId() {
    if (Preferences::GetInt(kUserIdKey) == 0) {
        Preferences::SetInt(kUserIdKey, Crypto::RandomInt(kFirstUserId, kUserIdLimit));
        Preferences::Save();  // orders are filed under it, so a crash must not change it
    }
    return Preferences::GetInt(kUserIdKey);
}

}  // namespace

void FunctionDefine::OnInstanceCreated() {
    for (const std::string permission : permissionStr) {
        if (!Device().permissions->IsGranted(permission)) Device().permissions->Request(permission);
    }
    const std::int64_t unixSeconds = Device().clock->UnixMicroseconds() / platform::kMicrosecondsPerSecond;
    ServerTimeTool::Set(static_cast<double>(unixSeconds));
    userId = LoadOrCreateUserId();
}

bool FunctionDefine::IsConfigured() const {
    return platform::IsSecureUrl(payCenterUrl);
}

std::string FunctionDefine::OnServer(const std::string& address) const {
    return address.starts_with('/') ? payCenterUrl + address : address;
}

void FunctionDefine::OnChargeFailed(const NetWork::Commodity& commodity, int, std::string_view, bool) const {
    DebugLog::Log("OnChargeFailed commondity id = {0}", commodity.id);
    chargeFailCallBackParams1(commodity);
}
