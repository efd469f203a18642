// Unlocking, selecting and remembering skins.
#include "economy/skins/skin_controller.h"

#include "core/name_hash.h"
#include "core/save/save_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Varnholt::Framework {
namespace {

Static<Ref<SkinController>> instance;

// Null gives an empty list. The pointers lead into the collection's own storage, so they hold only
// as long as its skins stay where they are.
std::vector<ISkinData*> SkinsOf(AbstractSkinDatabase* provider) {
    std::vector<ISkinData*> skins;
    for (int index = 0; provider && index < provider->SkinsCount(); ++index) {
        skins.push_back(&provider->GetSkinData(index));
    }
    return skins;
}

}  // namespace

Ref<SkinController> SkinController::Instance() {
    return *instance;
}

void SkinController::Init() {
    *instance = this;
    save = SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save");
    selectedSkins.clear();
    for (const auto& provider : handler.SkinsProviders()) InitProvider(*provider);
    // Waits until the last collection is done: InitProvider reads the saved hashes, and an earlier
    // write would lose those of the collections still to come. Saved hashes that match no skin
    // drop out here.
    UpdateSave();
}

void SkinController::InitProvider(AbstractSkinDatabase& provider) {
    // Has to come first, because a skin gets its hash and its save from it, and the loop below
    // compares hashes.
    provider.Init();
    for (ISkinData* skin : SkinsOf(&provider)) {
        if (std::ranges::count(save->selectedSkins, skin->Hash()) > 0) return SetSelection(*skin);
    }
    UnlockAndSelectDefaultSkin(&provider);
}

// Compares hashes, not ids, and so relies on Init having filled them in. If two skins shared a
// hash, the first in collection order would be the answer.
ISkinData* SkinController::FindSkin(std::string_view skinId) const {
    const std::int32_t hash = NameHash(skinId);
    for (const auto& provider : handler.SkinsProviders()) {
        for (ISkinData* skin : SkinsOf(provider.get())) {
            if (skin->Hash() == hash) return skin;
        }
    }
    return nullptr;
}

ISkinData* SkinController::GetSkinData(std::string_view skinId) const {
    ISkinData* skin = FindSkin(skinId);
    if (!skin) Log::Error("[Skin Controller] There are no skin with id:'{}' in any connected skin databases", skinId);
    return skin;
}

bool SkinController::IsSkinUnlocked(std::string_view skinId) const {
    const ISkinData* skin = FindSkin(skinId);
    return skin && skin->IsUnlocked();
}

// The event is raised on each call, also for a skin that was owned already. Its listeners find the
// skin unlocked but the previous selection still in place, since selecting comes afterwards.
void SkinController::UnlockSkin(ISkinData& skinData, bool select) {
    skinData.Unlock();
    SkinUnlocked(skinData);
    if (select) SelectSkin(skinData);
}

void SkinController::UnlockSkin(std::string_view skinId, bool select) {
    if (ISkinData* skin = GetSkinData(skinId)) UnlockSkin(*skin, select);
}

bool SkinController::IsSkinSelected(const ISkinData& skinData) const {
    return std::ranges::count(selectedSkins, &skinData) > 0;
}

bool SkinController::IsSkinSelected(std::string_view skinId) const {
    const ISkinData* skin = GetSkinData(skinId);
    return skin && IsSkinSelected(*skin);
}

// Ownership isn't checked here. The event comes last, so a listener that asks for the selected
// skin gets the new one.
void SkinController::SelectSkin(ISkinData& data) {
    SetSelection(data);
    UpdateSave();
    SaveController::MarkAsSaveIsRequired();
    SkinSelected(data);
}

void SkinController::SelectSkin(std::string_view skinId) {
    if (ISkinData* skin = GetSkinData(skinId)) SelectSkin(*skin);
}

// Collections are matched by address, through the pointer that each skin keeps to its owner.
ISkinData* SkinController::GetSelectedSkin(const AbstractSkinDatabase* provider) const {
    const auto found = std::ranges::find(selectedSkins, provider, &ISkinData::SkinsProvider);
    return found == selectedSkins.end() ? nullptr : *found;
}

std::vector<ISkinData*> SkinController::GetUnlockedSkins(AbstractSkinDatabase* provider) {
    std::vector<ISkinData*> skins = SkinsOf(provider);
    std::erase_if(skins, [](const ISkinData* skin) { return !skin->IsUnlocked(); });
    return skins;
}

ISkinData* SkinController::GetRandomSkin(AbstractSkinDatabase* provider) {
    if (!provider || provider->SkinsCount() == 0) return nullptr;
    return &provider->GetSkinData(Random::Range(0, provider->SkinsCount()));
}

ISkinData* SkinController::UnlockAndSelectDefaultSkin(AbstractSkinDatabase* provider) {
    if (!provider || provider->SkinsCount() == 0) return nullptr;
    ISkinData& skin = provider->GetSkinData(0);
    skin.Unlock();
    SetSelection(skin);
    return &skin;
}

// Keeps one entry for each collection. With A1 and B1 selected, choosing A3 replaces A1 in place
// and leaves A3 and B1; a skin from a third collection is appended.
void SkinController::SetSelection(ISkinData& data) {
    const auto found = std::ranges::find(selectedSkins, data.SkinsProvider(), &ISkinData::SkinsProvider);
    if (found == selectedSkins.end()) return selectedSkins.push_back(&data);
    *found = &data;
}

// Rewrites the whole list in memory. It doesn't ask for the save to be written, which SelectSkin
// does itself.
void SkinController::UpdateSave() {
    std::vector<std::int32_t> hashes;
    for (const ISkinData* skin : selectedSkins) hashes.push_back(skin->Hash());
    save->Update(std::move(hashes));
}

}  // namespace Varnholt::Framework
