// Where the records of daily and timed rewards are stored.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

enum class MiniGameSaveType {
    JsonBase = 0,  // a file of their own
    PreferenceStore = 1,
    FrameworkSave = 2,  // the save file
};
BOOST_DESCRIBE_ENUM(MiniGameSaveType, JsonBase, PreferenceStore, FrameworkSave)

struct MiniGameSetting {
    MiniGameSaveType SaveType = MiniGameSaveType::JsonBase;

    // From the settings, read once.
    static const MiniGameSetting& Instance();
};
BOOST_DESCRIBE_STRUCT(MiniGameSetting, (), (SaveType))

}  // namespace Varnholt::Framework
