// A request to the game server, signed with SHA-1 over the parameters and the signing key.
#pragma once

#include <optional>

#include "payments/http/signed_request.h"

namespace NetWork {

struct Response;

class HttpRequest : public SignedRequest {
public:
    // Runs in a later frame, at most once for each attempt, and not at all for some codes: see HttpRespCode.
    using delegate_OnResult = std::function<void(const Response&)>;

    static constexpr int defTimeOut = 15;
    static constexpr int userLoginTimeOut = 30;

    delegate_OnResult OnResult;
    // Where it is set, it runs in OnResult's stead for a code whose reply never reaches the caller, so that a caller
    // that waits for an answer hears that none will come.
    std::function<void(const Response&)> OnWithheld;
    float delayReq = 0;              // seconds before each attempt
    bool CallOnceWhenError = false;  // only the last attempt's failure is reported
    int needLog = 2;                 // 0 keeps the request and its reply out of the log
    std::optional<std::string> fileData;
    std::string signatured;
    std::string encryptSignatured;
    bool doWithNoToken = true;  // otherwise it is not sent
    bool updateTimestamp = false;
    bool zip = false;  // the reply may be compressed
    bool isEncrypt = false;
    std::int64_t UserId = 0;

    explicit HttpRequest(delegate_OnResult onResult);

    void SetWaitName(std::string name) { waitName = std::move(name); }
    void UseEncrypt();
    void UseGZipCompress();
    void SetNotUpdateTimestamp(int timestamp);
    void AddFile(std::string bytes) { fileData = std::move(bytes); }
    void AddLoginParams(std::string distinct_id);

    // False when it is dropped, as it is while another to the same endpoint is on its way. OnResult then never runs.
    bool Post() const;
    bool Get() const;

    void AutoTimestampParam() { StampTime(updateTimestamp); }
    int GetParamTimeStamp() const;
    void GenSignature();
    void GenEncryptSignature(std::string_view encrypted, int timestamp);
    // Each of these stamps and signs the request.
    std::string GenGetParams();
    void SetHttpFields(platform::HttpRequest& request);
    // In its envelope, when encryption is on; throws std::runtime_error when the message key is unfit.
    std::string GenPostJsonData();
    std::vector<std::uint8_t> GenPostByteData();

protected:
    HttpRequest(std::string endpoint, delegate_OnResult onResult);

private:
    std::string Envelope(std::string_view body);
};

}  // namespace NetWork
