#include "economy/piggy_bank/piggy_bank_persistence.h"

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/serial/date_time.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework {
namespace {

Static<std::optional<PiggyBankSaveData>> unwritten;

std::string FilePath() {
    return Device().files->Folder() + std::string(PiggyBankPersistence::FileName);
}

PiggyBankSaveData Parse(const std::string& text) {
    const auto record = FromJson<PiggyBankSaveData>(text);
    if (record.coinsStored < 0 || record.purchasesCount < 0) throw std::runtime_error("A count is negative");
    for (const std::string& time : {record.lastPurchaseUtc, record.startDateTime, record.lastOfferEndUtc}) {
        if (!time.empty() && !DateTime::Parse(time)) throw std::runtime_error("A time is not a date");
    }
    return record;
}

}  // namespace

PiggyBankSaveData PiggyBankPersistence::Load() {
    if (*unwritten) return **unwritten;
    try {
        const std::optional<std::string> text = Device().files->Read(FilePath());
        return text ? Parse(*text) : PiggyBankSaveData();
    } catch (const std::exception& failure) {
        Log::Error("Piggybank load failed: {}", failure.what());
        Guarded([] { Device().files->SetAside(FilePath()); });
        return {};
    }
}

void PiggyBankPersistence::Save(const PiggyBankSaveData& record) {
    try {
        Device().files->Write(FilePath(), ToJson(record));
        unwritten->reset();
    } catch (const platform::FileError& failure) {
        Log::Error("Piggybank save failed: {}", failure.what());
        KeepInMemory(record);
    }
}

void PiggyBankPersistence::KeepInMemory(const PiggyBankSaveData& record) {
    *unwritten = record;
}

void PiggyBankPersistence::DeleteSave() {
    unwritten->reset();
    Device().files->Delete(FilePath());
}

}  // namespace Varnholt::Framework
