// The piggy bank's record and its file. Several components change the record, so each loads it just before it does.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

// Times are in the "o" form, and empty when they are not set.
struct PiggyBankSaveData {
    int coinsStored = 0;
    int purchasesCount = 0;
    std::string cycleStartUtc;  // stored, but not read
    std::string lastPurchaseUtc;
    std::string startDateTime;  // of the running offer
    std::string lastOfferEndUtc;
    // The number of the last won level whose share the bank has had, so that a share written here but not yet
    // struck off in the save file is not taken again.
    int lastLevelWin = 0;
};
BOOST_DESCRIBE_STRUCT(PiggyBankSaveData, (),
                      (coinsStored, purchasesCount, cycleStartUtc, lastPurchaseUtc, startDateTime, lastOfferEndUtc,
                       lastLevelWin))

class PiggyBankPersistence {
public:
    static constexpr std::string_view FileName = "/piggybank.json";

    // A new record when there is no file, or when it is damaged; that file is set aside.
    static PiggyBankSaveData Load();
    // The record is what Load gives from now on; its file follows the next write of the save file (RecordFiles).
    static void Save(const PiggyBankSaveData& record);
    static void DeleteSave();
};

}  // namespace Varnholt::Framework
