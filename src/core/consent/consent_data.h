// What the consent tasks found out.
#pragma once

#include "engine/base/statics.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

enum class AuthorizationTrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

// Process-wide answers. The UMP task writes isConsentGiven before it completes, so services told
// after the consent tasks can read it; a skipped or failed task leaves it as it was.
class ConsentData {
public:
    static bool IsConsentGiven() { return *isConsentGiven; }
    static void SetConsentGiven(bool value) { *isConsentGiven = value; }
    static AuthorizationTrackingStatus ATTStatus() { return *attStatus; }
    static void SetATTStatus(AuthorizationTrackingStatus status) { *attStatus = status; }

    // A static field added to this class needs its Reset here too.
    static void UnloadStatic() {
        isConsentGiven.Reset();
        attStatus.Reset();
    }

private:
    static inline Static<bool> isConsentGiven;
    static inline Static<AuthorizationTrackingStatus> attStatus;
};

}  // namespace Varnholt::Framework::Core
