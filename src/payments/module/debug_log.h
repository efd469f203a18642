// The payment module's log lines and their colour tags. A line is a tag, the message and End.
#pragma once

#include <string_view>

#include "engine/base/log.h"

// Gives log lines their colour. A caller either puts a tag constant before its message and End
// after it, or uses a method named after a colour, which does both through Tinted. The tag only
// sets the look; the level depends on which of Log, LogWarning and LogError is called.
class DebugLog {
public:
    // Closes whichever tag was opened, so one constant serves them all.
    static constexpr std::string_view End = "</color>";
    static constexpr std::string_view HttpRequest = "<color=#00C4FDFF>";
    static constexpr std::string_view HttpResponse = "<color=#8D6DFFFF>";
    static constexpr std::string_view HttpWarning = "<color=yellow>";
    static constexpr std::string_view HttpError = "<color=orange>";
    static constexpr std::string_view Deposit = "<color=purple>";
    // Same colours as the Http pair above, so colour alone doesn't tell the two sources apart.
    static constexpr std::string_view DepositWarning = "<color=yellow>";
    static constexpr std::string_view DepositError = "<color=orange>";

    // Each takes a text, or a fmt pattern and its arguments.
    static constexpr auto Log = engine::Log::Info;
    static constexpr auto LogWarning = engine::Log::Warning;
    static constexpr auto LogError = engine::Log::Error;

    // Like the other colour methods, logs at the Info level, whatever the colour suggests.
    static void Red(std::string_view text) { Tinted("red", text); }
    static void Yellow(std::string_view text) { Tinted("yellow", text); }
    static void Green(std::string_view text) { Tinted("green", text); }
    static void Blue(std::string_view text) { Tinted("blue", text); }
    static void Orange(std::string_view text) { Tinted("orange", text); }
    static void Purple(std::string_view text) { Tinted("purple", text); }
    static void Black(std::string_view text) { Tinted("black", text); }
    static void Grey(std::string_view text) { Tinted("grey", text); }

private:
    // The text is passed as an argument and not as the pattern, so braces in it, as in JSON, are
    // printed as they stand.
    static void Tinted(std::string_view color, std::string_view text) { Log("<color={}>{}{}", color, text, End); }
};
