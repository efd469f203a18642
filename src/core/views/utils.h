// Text, date and download helpers for views.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/serial/date_time.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class Utils {
public:
    // White space counts as nothing.
    static bool IsEmpty(std::optional<std::string_view> value);
    // The same on every device. A word in capitals stays as it is.
    static std::string ToTitleCase(std::string_view value);
    // "name@host", bare or in angle brackets after a display name.
    static bool IsValid(std::string_view emailaddress);

    // Runs on a new scene object, which stays; see DownloadImageHandler.
    static void DownloadImage(std::string url, std::function<void(Sprite)> callback);

    static bool IsDateLaterWithUtc(DateTime compare) { return DateTime::UtcNow() > compare; }
    static bool IsDateLater(DateTime date1, DateTime compare) { return date1 > compare; }
    static bool IsDateEarlier(DateTime date1, DateTime compare) { return date1 < compare; }
    static bool CheckEventLater(DateTime now, DateTime end) { return now > end; }
    static bool CheckEventEarlier(DateTime now, DateTime end) { return now < end; }

    // These read "yyyy-MM-dd HH:mm:ss", and throw std::invalid_argument for anything else. No text at all gives the
    // earliest date.
    static DateTime CovertToDateTime(std::optional<std::string_view> dateTime);
    static DateTime CovertToDateTimeWithOutUtc(std::string_view dateTime);

    static TimeSpan TimeLeft(DateTime dateTimeNow, DateTime dateTimeCompare) { return dateTimeNow - dateTimeCompare; }
    // Without the sign, to the nearest second.
    static double GetTotalSeconds(DateTime final, DateTime current);
};

}  // namespace Varnholt::Framework
