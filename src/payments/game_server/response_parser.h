// Reads a game-server reply into the class that belongs to its endpoint.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace NetWork {

struct Response;

class ResponseParser {
public:
    using OnCallBackResp2 = std::function<std::unique_ptr<Response>(const std::string& api, std::string_view text)>;

    // By endpoint. It starts with those that the game sends.
    static std::map<std::string, OnCallBackResp2>& responseParsers();

    // A parser that is missing or throws gives the code SerializeFail.
    static std::unique_ptr<Response> ToObjectEx(const std::string& api, std::string_view text);
    static std::unique_ptr<Response> ToObject(const std::string& api, std::string_view text);
};

}  // namespace NetWork
