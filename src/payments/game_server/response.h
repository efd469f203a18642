// The base of the game server's replies, and its result codes. The fields carry the server's names.
#pragma once

#include <map>
#include <optional>

#include "payments/module/json_helper.h"

namespace NetWork {

struct HttpRespCode {
    enum : int {
        Succ = 0,
        ServerError = 1000,
        SignError = 1099,
        ReLogin = 1100,
        BonusNotEnough = 1102,
        GemNotEnough = 1103,
        ReInvoteCode = 1113,
        ErrorInvoteCode = 1114,
        WithdrawCannotBeCancelled = 1119,  // never reaches the caller
        Withdrawaling = 1126,
        WillStopServer = 1128,  // reaches only the caller of "game/start"
        ServerStopped = 1129,   // never reaches the caller
        LimitLogin = 1130,      // never reaches the caller
        RepeatWithdrawal = 1138,
        ActivityEnd = 1140,
        LimitInvoteTimes = 1142,
        SelfInvoteCode = 1143,
        BothInvoteCode = 1144,
        ProgressionRecharge_ActivityEnd = 1145,
        Black = 1200,
        Frozen = 1203,
        NoAccount = 1204,  // never reaches the caller
        CommonErrorCode = 20001,

        // The client's own: the answer was of no use.
        SerializeFail = 100000,
        UnZipFail = 100001,
        HttpClientError = 100002,
        SerializeFailEx = 100003,

        // The client's own: there was no answer.
        Queued = -1,
        Processing = -2,
        Initial = -3,
        Error = -4,
        Aborted = -5,
        ConnectionTimedOut = -6,
        TimedOut = -7,

        InProgress = -1,
        ConnectionError = -2,
        ProtocolError = -3,
        DataProcessingError = -4,
    };

    static constexpr bool IsActivityEndCode(int code) {
        return code == ActivityEnd || code == ProgressionRecharge_ActivityEnd;
    }
    // A code that the server wrote, and not one with which the client reports no answer or one of no use.
    static constexpr bool IsServers(int code) { return code >= 0 && (code < SerializeFail || code > SerializeFailEx); }
};

struct PopupNotice {
    int id = 0;
    int type = 0;
    int start_time = 0;
    int end_time = 0;
    std::string title;
    std::string describe;
};
BOOST_DESCRIBE_STRUCT(PopupNotice, (), (id, type, start_time, end_time, title, describe))

struct HttpNotification {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(HttpNotification, (), (name))

struct Response {
    int code = HttpRespCode::Succ;
    std::optional<int> time;  // the server's
    std::string message;
    std::string error;
    std::vector<std::string> errors;
    engine::Json tag;
    std::optional<PopupNotice> popup_notice;
    std::vector<HttpNotification> notification;

    Response() = default;
    Response(int code, std::string error) : code(code), error(std::move(error)) {}
    virtual ~Response() = default;

    int TimeSpan() const { return time.value_or(0); }
    bool HasPopupNotice() const { return popup_notice.has_value(); }
    const std::string& Error() const { return error; }
    virtual std::string ToJson() const;

    // A reply with code 0 is of its endpoint's class and has its `data`. Throws std::bad_cast for another class.
    template <class T>
    const T& As() const {
        return dynamic_cast<const T&>(*this);
    }

    // Never throws: what can't be read has the code SerializeFail.
    template <class T>
    static T ToObject(std::string_view text) {
        try {
            return JsonHelper::ToObject<T>(text);
        } catch (const engine::JsonError& failure) {
            T unreadable;
            unreadable.code = HttpRespCode::SerializeFail;
            unreadable.error = failure.what();
            return unreadable;
        }
    }
};
BOOST_DESCRIBE_STRUCT(Response, (), (code, time, message, error, errors, tag, popup_notice, notification))

template <class D>
struct Reply : Response {
    using Data = D;

    std::optional<Data> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }

    BOOST_DESCRIBE_CLASS(Reply, (Response), (data), (), ())
};

}  // namespace NetWork
