// The payment module's helpers. Each group below is defined in the helper_funcs_*.cpp of its name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class CanvasScaler;
class GraphicRaycaster;
class Json;
class SceneObject;
}  // namespace engine

namespace HelperFuncs {

// Encoding: ids, Base64 and compression. Random ids come from the secure source.

inline constexpr std::string_view DistinctIdTable = "0123456789abcdefghijklmnopqrstuvwxyz";

int GetUserId();
std::string GenerateOrderId(int userId);  // "2024-3-5-MILLISECONDS-SIXDIGITS-USER"
std::string CreateRandomIds(int count);

std::string StringToBase64String(std::string_view source);
// These two throw std::invalid_argument for text that is not Base64.
std::string Base64StringToString(std::string_view str);
std::vector<int> Base64StringToInt32s(std::string_view str);

// Text to Base64 of a zlib stream, and back. A failure is logged and gives the empty text.
std::string ZipCompress(std::string_view param);
std::string ZipDecompress(std::string_view param);

// Numbers. Money is written with a point, whatever the device's language.

inline constexpr float IsFloatEqualsDifference = 0.01f;

std::string AutoDoubleCash(double cash);                   // rounded up to cents: "12", "12.3", "12.05"
std::string AutoDoubleCash(double cash, double minerror);  // one decimal, unless the decimals are below minerror
std::string AutoDoubleCash45(double cash);                 // rounded to the nearest cent
std::string AutoDoubleCashOld(double cash);                // cut to cents
std::string AutoDoubleCashEx(double cash);                 // one decimal, unless it is whole
double DoubleCashUp(double cash);
// Dollars for the first type (0, or 1), per cent for the third (2, or 3), otherwise the value's own text.
std::string CurrencyToStringStart0(int type, const engine::Json& value);
std::string CurrencyToStringStart1(int type, const engine::Json& value);
std::string NumberToDotNumber(int number);  // "1,234,567"

bool IsFloatEquals(float a, float b);
bool IsFloatEquals_xx(float a, float b);
bool IsFloatEquals_xxx(float a, float b);  // within 0.001
bool IsFloatZero(float value);
bool IsVector3Equals(engine::Vec3 a, engine::Vec3 b);
bool IsVector3Zero(engine::Vec3 value);

// Time

inline constexpr int hour_sec = 3600;
inline constexpr int day_sec = 86400;

std::string GetTimeStamp();                   // milliseconds of the local wall clock, counted as if it were UTC
std::string SecondsToTimeString(int sec);     // "mm:ss"
std::string TimeSpanToDate(float ltime);      // "3 Days", "1Day5h", "1 Day" or "hh:mm:ss"
std::string TimeSpanToIn24Hour(float ltime);  // "hh:mm:ss"
std::string TimeSpanToFullDate(float ltime);  // "2d:hh:mm:ss" or "hh:mm:ss"
int GetDayBySeconds(std::int64_t seconds);
int GetDayInterval(std::int64_t seconds1, std::int64_t seconds2);
bool IsSameDay(std::int64_t seconds1, std::int64_t seconds2);
int GetDaysInYear(int _offset);  // today's day of the year, which on the last day counts as 0, plus the offset

// Input: what may be typed into a field that already holds `text`.

bool IsEmailString(std::string_view email);
bool IsEmailStringOld(std::string_view email);

bool IsCashChar(std::string_view text, char32_t addedChar);
bool IsCashCharNoMark(std::string_view text, char32_t addedChar);
bool IsValidChar(char32_t addedChar);
bool IsAccountChar(char32_t addedChar);
bool IsLetterNumberChar(char32_t addedChar);
bool IsEnNameChar(char32_t addedChar);
bool IsCountryCodeChar(char32_t addedChar);
bool IsNumberChar(char32_t addedChar);
bool IsPhoneNumberChar(char32_t addedChar);
bool IsCardNumberChar(char32_t addedChar);
bool IsCardDateChar(char32_t addedChar);
bool IsCreditDateChar(char32_t addedChar);
bool IsCityChar(char32_t addedChar);
bool IsStateChar(char32_t addedChar);
bool IsLetterNameChar(char32_t addedChar);
bool IsEmailChar(char32_t addedChar);
bool IsChineseLetter(int code);

// Screen

inline constexpr float PI2 = 6.2831855f;

// A yellow log line; the player sees nothing.
void ShowNotification(std::string_view str);
// Does nothing: what the module's fields hold is to stay off the clipboard.
inline void CopyToClipboard(std::string_view /*text*/) {}
std::string GetFileStreamingAssetsPath(std::string_view filename);
// Only phones need a scheme before a local path.
inline std::string FixLocalPhotoPath(std::string _flie) {
    return _flie;
}

// The largest size of the image's shape that fits the box.
engine::Vec2 AutoFitImage(engine::Vec2 box, engine::Vec2 image);
engine::Vec2 AutoFitImage(float boxWidth, float boxHeight, float imageWidth, float imageHeight);

// At a random angle; those in three dimensions lie level.
engine::Vec2 GetCirclePoint2(float radin);
engine::Vec3 GetCirclePoint3(float radin);
engine::Vec3 GetCirclePoint3Random(float radin);

engine::Vec3 GetUIToWordPos(const engine::SceneObject& uiObj);
engine::Vec2 GetWorldToUIPos(const engine::SceneObject& worldObj, const engine::SceneObject& uiRect);
engine::Vec2 GetWorldToUIPos(engine::Vec3 worldPoint, const engine::SceneObject& uiRect);
engine::SceneObject& GetRootParent(engine::SceneObject& _t);
engine::Ref<engine::CanvasScaler> GetParentCanvasScaler(const engine::SceneObject& _t);
engine::Ref<engine::GraphicRaycaster> GetParentGraphicRaycaster(const engine::SceneObject& _t);

// Each logs a warning when the object has no enabled animator.
void PlayAnimatorAnimation(const engine::SceneObject& children, std::string_view aniName);
void PlayAnimatorByTigger(const engine::SceneObject& children, std::string_view tiggerParam);
float GetAnimationLength(const engine::SceneObject& children, std::string_view animationName);
bool CheckAnimatorPlayClipByName(const engine::SceneObject& children, std::string_view aniName);

}  // namespace HelperFuncs
