/*
 * Keeps the piggy bank's record as JSON text through the shared RecordFiles. Load and the kind
 * registered in kFile use the same Parse, so both hold a text to the same checks. Load answers any
 * standard exception with a new record, while Save catches only file errors.
 */
#include "economy/piggy_bank/piggy_bank_persistence.h"

#include "core/save/record_files.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/serial/date_time.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework {
namespace {

std::string FilePath() {
    return Device().files->Folder() + std::string(PiggyBankPersistence::FileName);
}

PiggyBankSaveData Parse(std::string_view text) {
    const auto record = FromJson<PiggyBankSaveData>(text);
    if (record.coinsStored < 0 || record.purchasesCount < 0) throw std::runtime_error("A count is negative");
    for (const std::string& time : {record.lastPurchaseUtc, record.startDateTime, record.lastOfferEndUtc}) {
        // An empty time means not set, so it passes; any other text must parse. cycleStartUtc is
        // left out because nothing reads it.
        if (!time.empty() && !DateTime::Parse(time)) throw std::runtime_error("A time is not a date");
    }
    return record;
}

// The kind takes the bare name, so substr(1) drops the leading slash: "/piggybank.json" becomes
// "piggybank.json".
const RecordFiles::Kind kFile{PiggyBankPersistence::FileName.substr(1), Parse};

}  // namespace

PiggyBankSaveData PiggyBankPersistence::Load() {
    try {
        const std::optional<std::string> text = RecordFiles::Shared()->Read(FilePath());
        return text ? Parse(*text) : PiggyBankSaveData();
    } catch (const std::exception& failure) {
        Log::Error("Piggybank load failed: {}", failure.what());
        Guarded([] { RecordFiles::Shared()->SetAside(FilePath()); });
        return {};
    }
}

void PiggyBankPersistence::Save(const PiggyBankSaveData& record) {
    try {
        RecordFiles::Shared()->Write(FilePath(), ToJson(record));
    } catch (const platform::FileError& failure) {
        Log::Error("Piggybank save failed: {}", failure.what());
    }
}

void PiggyBankPersistence::DeleteSave() {
    RecordFiles::Shared()->Delete(FilePath());
}

}  // namespace Varnholt::Framework
