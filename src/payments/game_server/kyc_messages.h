// The game server's identity verification. The game sends none of these.
#pragma once

#include "payments/game_server/http_request.h"
#include "payments/game_server/response.h"

namespace NetWork {

// Builds the identity-check requests and gives shape to the data of their replies. A request
// struct picks the endpoint and hands the level to KYCRequest, whose constructor adds it as
// kyc_level before the derived constructor's body runs. Each reply is a Reply of the matching data
// struct, so the payload sits in an optional beside the code that Response carries. The
// BOOST_DESCRIBE_STRUCT lists repeat the field names, so a field that is added or renamed has to
// change in its list too.
struct KycInfo {
    std::string kyc_level;
    int status = 0;
    int need_kyc = 0;
    std::string token;
    int kyc_source = 0;
    bool is_artificial = false;
};
BOOST_DESCRIBE_STRUCT(KycInfo, (), (kyc_level, status, need_kyc, token, kyc_source, is_artificial))

class KYCRequest : public HttpRequest {
protected:
    // Protected, so that outside code can't make a KYCRequest without going through a derived
    // struct, which fixes the endpoint. The base is built before the body runs, so AddParam works
    // on a finished HttpRequest.
    KYCRequest(std::string endpoint, std::string kycLevel, delegate_OnResult onResult)
        : HttpRequest(std::move(endpoint), std::move(onResult)) {
        AddParam("kyc_level", std::move(kycLevel));
    }
};

struct KYCTokenRequest : KYCRequest {
    KYCTokenRequest(std::string kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/token", std::move(kycLevel), std::move(onResult)) {}
};

struct KYCTokenData {
    int status = 0;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(KYCTokenData, (), (status, token))
using KYCTokenResponse = Reply<KYCTokenData>;

struct KYCCompleteRequest : KYCRequest {
    KYCCompleteRequest(std::string kycLevel, int authType, delegate_OnResult onResult)
        : KYCRequest("kyc/submit", std::move(kycLevel), std::move(onResult)) {
        // The authType argument travels under the key kyc_type, added after kyc_level.
        AddParam("kyc_type", authType);
    }
};

struct KYCCompleteData {
    // Part of the payload, and not the same as Response::code: look at that code first, then that
    // data is present, and only then at these two.
    int status = 0;
    int kyc_status = 0;
};
BOOST_DESCRIBE_STRUCT(KYCCompleteData, (), (status, kyc_status))
using KYCCompleteResponse = Reply<KYCCompleteData>;

struct KYCOptionalInfoRequest : KYCRequest {
    KYCOptionalInfoRequest(std::string kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/info", std::move(kycLevel), std::move(onResult)) {}
};

struct KYCOptionalInfo {
    std::string token;
    std::string kyc_level;
    int status = 0;
    int need_kyc = 0;
    int reward_bonus = 0;
    int kyc_type = 0;
    int kyc_source = 0;
    bool is_artificial = false;
};
BOOST_DESCRIBE_STRUCT(KYCOptionalInfo, (),
                      (token, kyc_level, status, need_kyc, reward_bonus, kyc_type, kyc_source, is_artificial))
using KYCOptionalInfoResponse = Reply<KYCOptionalInfo>;

// The longer form, which comes with an order.
struct KYCOptionalInfoData : KYCOptionalInfo {
    int kyc_trigger_source = 0;
    int real_certification = 0;
    int need_certification = 0;
};
// Only the three new fields are listed. The inherited ones come in through the named base; without
// it, code that walks the description would miss token, status and the rest.
BOOST_DESCRIBE_STRUCT(KYCOptionalInfoData, (KYCOptionalInfo),
                      (kyc_trigger_source, real_certification, need_certification))

struct KYCOptionalGetRewardRequest : KYCRequest {
    KYCOptionalGetRewardRequest(std::string kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/reward", std::move(kycLevel), std::move(onResult)) {
        // Counts attempts in all, not extra ones: 3 stands for the first and up to two more.
        repeat = 3;
    }
};

struct KYCRewardData {
    int status = 0;
    int reward_bonus = 0;
};
BOOST_DESCRIBE_STRUCT(KYCRewardData, (), (status, reward_bonus))
using KYCOptionalGetRewardResponse = Reply<KYCRewardData>;

struct KYCStatusRequest : KYCRequest {
    KYCStatusRequest(std::string kycLevel, delegate_OnResult onResult)
        : KYCRequest("kyc/status", std::move(kycLevel), std::move(onResult)) {}
};

struct KYCStatusData {
    int status = 0;
    std::string kyc_level;
};
BOOST_DESCRIBE_STRUCT(KYCStatusData, (), (status, kyc_level))
using KYCStatusResponse = Reply<KYCStatusData>;

}  // namespace NetWork
