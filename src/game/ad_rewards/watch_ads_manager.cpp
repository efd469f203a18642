// Reading and writing the records.
#include "game/ad_rewards/watch_ads_manager.h"

#include <algorithm>

#include "core/save/record_files.h"
#include "core/save/save_system.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/serial/date_time.h"

namespace Varnholt {
namespace {

// Holds the records in one list in memory, which all callers share, and writes the whole list out
// after each change made here. Load replaces the list with what the file holds, or with an empty
// one when the file fails its checks. The other methods work on the list alone and don't read the
// file again.
Static<PowerUpSaveModel> model;

PowerUpData* Find(std::string_view name) {
    const auto found = std::ranges::find(model->allPowerUps, name, &PowerUpData::powerUpName);
    return found == model->allPowerUps.end() ? nullptr : &*found;
}

// Empty passes because a new record has no cooldown end yet.
bool IsTimeOrEmpty(const std::string& text) {
    return text.empty() || DateTime::Parse(text);
}

bool IsSound(const PowerUpData& record) {
    return record.maxUses >= 0 && record.currentUses >= 0 && IsTimeOrEmpty(record.cooldownEndUtc) &&
           IsTimeOrEmpty(record.lastResetUtc);
}

// What SaveSystem reads the file with, and the counts' own check.
void Read(std::string_view text) {
    // The parsed records are dropped here; only whether this throws matters.
    if (!std::ranges::all_of(FromJson<PowerUpSaveModel>(text).allPowerUps, IsSound)) {
        throw std::runtime_error("A record holds an impossible value");
    }
}

const RecordFiles::Kind kFile{std::string(WatchAdsManager::FILE_NAME) + ".json", Read};

// Nothing, once it is set aside, for a file that can't be read or whose counts make no sense.
std::optional<PowerUpSaveModel> ReadUnlessDamaged() {
    std::string problem;
    try {
        if (auto stored = SaveSystem::LoadOrCreate(WatchAdsManager::FILE_NAME, PowerUpSaveModel())) {
            if (std::ranges::all_of(stored->allPowerUps, IsSound)) return stored;
            problem = "A record holds an impossible value";
        } else {
            problem = "The file is empty";
        }
    } catch (const JsonError& error) {
        problem = error.what();
    }
    // A failed check, an empty result and a JsonError all end up here with their reason. Other
    // exceptions pass on to the caller of Load.
    SaveSystem::SetAsideUnreadable(WatchAdsManager::FILE_NAME, problem);
    return std::nullopt;
}

}  // namespace

const PowerUpSaveModel& WatchAdsManager::Data() {
    return *model;
}

void WatchAdsManager::Load() {
    const std::optional<PowerUpSaveModel> stored = ReadUnlessDamaged();
    *model = stored.value_or(PowerUpSaveModel());
    // Puts an empty list on disk at once, so that file and memory agree again.
    if (!stored) Save();
}

void WatchAdsManager::Save() {
    SaveSystem::Save(*model, FILE_NAME);
}

const PowerUpData* WatchAdsManager::GetPowerUp(std::string_view name) {
    return Find(name);
}

void WatchAdsManager::SetPowerUp(const PowerUpData& newData) {
    PowerUpData* record = Find(newData.powerUpName);
    // An unknown name changes and writes nothing; a record has to be registered first.
    if (!record) return Log::Warning("PowerUp not found: {}", newData.powerUpName);
    *record = newData;
    Save();
}

void WatchAdsManager::RegisterPowerUp(const PowerUpData& data) {
    // A taken name keeps its counts and its limit, even if the new data has another maxUses.
    if (Find(data.powerUpName)) return;
    model->allPowerUps.push_back(data);
    Save();
}

}  // namespace Varnholt
