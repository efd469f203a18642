// Reads the one kind of WAV file the game ships: mono 16-bit PCM.
#pragma once

#include <string_view>

#include "platform/audio_out.h"

namespace engine {

// Throws std::runtime_error, saying what is wrong, for anything else.
platform::Sound DecodeWav(std::string_view bytes);

}  // namespace engine
