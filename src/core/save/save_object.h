// The base of everything that the save file keeps. A save object is a described record:
//
//     struct ScoreSave : ISaveObject { int best = 0; };
//     BOOST_DESCRIBE_STRUCT(ScoreSave, (), (best))
//
//     Ref<ScoreSave> save = SaveController::GetSaveObject<ScoreSave>("score");
//     save->best = 10;
//     SaveController::MarkAsSaveIsRequired();
//
// The field names are the stored form: renaming one loses its value.
#pragma once

#include "engine/base/ref.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class ISaveObject : public Tracked {
public:
    // Called before each write, for an object whose state lives elsewhere to copy it into its fields.
    virtual void Flush() {}
};

}  // namespace Varnholt::Framework::Core
