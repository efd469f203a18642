// The base of the vibration back ends, and those for systems on which the game drives no motor.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "presentation/haptics/haptic_data.h"

namespace Varnholt::Framework::Core {

class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Init() = 0;
    virtual void Play(float duration, float intensity) = 0;
    virtual void Play(const std::string& patternID) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

protected:
    // A failure is logged after the message and goes no further.
    static void Try(const Action& action, std::string_view errorMessage);
    // With verbose logging only.
    static void Log(std::string_view message);
};

// Says what it would do.
class EditorHapticWrapper final : public BaseHapticWrapper {
public:
    void Init() override;
    void Play(float duration, float intensity) override;
    void Play(const std::string& patternID) override;
    void RegisterPattern(const HapticPattern& pattern) override;
};

// Plays nothing, and warns of a pattern that has no JSON form.
class IOSHapticWrapper final : public BaseHapticWrapper {
public:
    void Init() override {}
    void Play(float, float) override {}
    void Play(const std::string&) override {}
    void RegisterPattern(const HapticPattern& pattern) override;
};

// Plays nothing.
class WebGLHapticWrapper final : public BaseHapticWrapper {
public:
    void Init() override {}
    void Play(float, float) override {}
    void Play(const std::string&) override {}
    void RegisterPattern(const HapticPattern&) override {}

    // The form a browser takes: milliseconds of vibration with the pauses between them.
    static std::vector<int> ConvertToVibrationPattern(const HapticPattern& pattern);
};

}  // namespace Varnholt::Framework::Core
