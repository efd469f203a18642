// The two audio channels, and the clips that the whole game shares.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/audio/audio_clip.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Saves store these numbers.
enum class AudioType { Music = 0, Sound = 1 };
BOOST_DESCRIBE_ENUM(AudioType, Music, Sound)

struct AudioClips {
    AudioClip buttonSound;
    AudioClip closeButtonSound;
    AudioClip ClaimSound;
    AudioClip blockPick;
    AudioClip blockDestroy;
    AudioClip win;
    AudioClip lose;
    AudioClip revive;
    AudioClip actionDone;
    AudioClip actionError;
};
BOOST_DESCRIBE_STRUCT(AudioClips, (),
                      (buttonSound, closeButtonSound, ClaimSound, blockPick, blockDestroy, win, lose, revive,
                       actionDone, actionError))

}  // namespace Varnholt::Framework::Core
