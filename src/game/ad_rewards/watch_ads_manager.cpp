// Reading and writing the records.
#include "game/ad_rewards/watch_ads_manager.h"

#include <algorithm>

#include "core/save/save_system.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "platform/files.h"

namespace Varnholt {
namespace {

Static<PowerUpSaveModel> model;

PowerUpData* Find(std::string_view name) {
    const auto found = std::ranges::find(model->allPowerUps, name, &PowerUpData::powerUpName);
    return found == model->allPowerUps.end() ? nullptr : &*found;
}

std::optional<PowerUpSaveModel> ReadUnlessDamaged() {
    try {
        return SaveSystem::LoadOrCreate(WatchAdsManager::FILE_NAME, PowerUpSaveModel());
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

const PowerUpSaveModel& WatchAdsManager::Data() {
    return *model;
}

void WatchAdsManager::Load() {
    const std::optional<PowerUpSaveModel> stored = ReadUnlessDamaged();
    *model = stored.value_or(PowerUpSaveModel());
    if (stored) return;
    Log::Warning("[WatchAds]: The damaged file is kept as {}",
                 Device().files->SetAside(fmt::format("{}.json", FILE_NAME)));
    Save();
}

void WatchAdsManager::Save() {
    SaveSystem::Save(*model, FILE_NAME);
}

const PowerUpData* WatchAdsManager::GetPowerUp(std::string_view name) {
    return Find(name);
}

void WatchAdsManager::SetPowerUp(const PowerUpData& newData) {
    PowerUpData* record = Find(newData.powerUpName);
    if (!record) return Log::Warning("PowerUp not found: {}", newData.powerUpName);
    *record = newData;
    Save();
}

void WatchAdsManager::RegisterPowerUp(const PowerUpData& data) {
    if (Find(data.powerUpName)) return;
    model->allPowerUps.push_back(data);
    Save();
}

}  // namespace Varnholt
