// The stored form of the player's lives. Dates are in DateTime's binary form.
#pragma once

#include "core/save/save_object.h"
#include "economy/lives/lives_status.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework {

class LivesSave final : public ISaveObject {
public:
    static constexpr int kNeverStored = -1;

    int LivesCount = kNeverStored;
    int MaxLivesCount = kNeverStored;
    bool LifeLocked = false;
    std::int64_t NewLifeDateBinary = 0;
    bool InfiniteLives = false;
    std::int64_t InfiniteLivesDateBinary = 0;

    // From here on every field but the maximum and the lock is copied from the status before a write.
    void Init(LivesStatus& liveStatus) { status = liveStatus; }
    void Flush() override;

private:
    Ref<LivesStatus> status;
};
BOOST_DESCRIBE_STRUCT(LivesSave, (),
                      (LivesCount, MaxLivesCount, LifeLocked, NewLifeDateBinary, InfiniteLives,
                       InfiniteLivesDateBinary))

}  // namespace Varnholt::Framework
