// Log lines wrapped in a rich-text colour tag. A colour given as text is a name or hexadecimal, with or without "#".
#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class DebugExtension {
public:
    static void Log(std::string_view message, std::string_view color = {});
    static void Log(std::string_view message, Color color);  // written as an error
    static void LogWarning(std::string_view message, std::string_view color = {});
    static void LogError(std::string_view message, std::string_view color = {});

    static std::string Format(std::string_view message, std::string_view color = {});
    static std::string ColorToHex(Color color);  // RRGGBBAA
    static std::string NormalizeColor(std::string_view color);
    static bool IsHex(std::string_view value);  // six or eight digits
    static bool IsEnabled() { return true; }
};

}  // namespace Varnholt::Framework
