// The sounds that have been read, by name.
#include "engine/audio/audio_clip.h"

#include <map>
#include <optional>

#include "engine/app/assets.h"
#include "engine/audio/wav.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/serial/json.h"

namespace engine {
namespace {

// An entry without a sound marks a file that could not be read, so it is neither tried nor logged
// again.
Static<std::map<std::string, std::optional<platform::Sound>>> sounds;

std::optional<platform::Sound> Load(const std::string& name) {
    const std::string file = "sounds/" + name + ".wav";
    try {
        // A missing file and a damaged one both throw, and end in the same log line and an empty
        // result.
        platform::Sound sound = DecodeWav(Assets::Read(file));
        sound.name = name;
        return sound;
    } catch (const std::exception& fault) {
        Log::Error("[Audio]: Cannot play {}: {}", file, fault.what());
        return std::nullopt;
    }
}

}  // namespace

float AudioClip::Length() const {
    const platform::Sound* sound = Samples();
    return sound ? sound->Seconds() : 0;
}

const platform::Sound* AudioClip::Samples() const {
    if (name.empty()) return nullptr;
    // Adds an empty entry only if the name is new, so the first call reads the file and later ones
    // find the result. Map entries stay in place when others are added, so pointers given out
    // earlier remain valid.
    const auto [entry, isNew] = sounds->try_emplace(name);
    if (isNew) entry->second = Load(name);
    return entry->second ? &*entry->second : nullptr;
}

Json WriteJson(const AudioClip& clip) {
    return clip.Name();
}

void ReadJson(const JsonReader& in, AudioClip& clip) {
    std::string name;
    in.Read(name);
    clip = AudioClip(std::move(name));
}

}  // namespace engine
