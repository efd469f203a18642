// Reads a game-server reply into the class that belongs to its endpoint.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "payments/module/callback_def.h"

namespace NetWork {

class ResponseParser {
public:
    // By endpoint. It starts with those that the game sends.
    static std::map<std::string, CallbackDef::OnCallBackResp2>& responseParsers();

    // A parser that is missing or throws gives the code SerializeFail.
    static std::unique_ptr<Response> ToObjectEx(const std::string& api, std::string_view text);
    static std::unique_ptr<Response> ToObject(const std::string& api, std::string_view text);
};

}  // namespace NetWork
