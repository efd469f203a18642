// A sound by name: AudioClip("win") is assets/sounds/win.wav, read when it is first needed.
// An empty clip tests false.
#pragma once

#include <string>
#include <utility>

namespace platform {
struct Sound;
}

namespace engine {

class Json;
class JsonReader;

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name(std::move(name)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    // In seconds; 0 when there is nothing to play.
    float Length() const;
    // Null for an empty clip and for a missing or damaged file, which is logged once.
    const platform::Sound* Samples() const;

private:
    std::string name;
};

// In settings a clip is its name.
Json WriteJson(const AudioClip& clip);
void ReadJson(const JsonReader& in, AudioClip& clip);

}  // namespace engine
