/*
 * Keeps a registry of cloud kinds by name hash and a list of the flights in progress. Init fills
 * the registry from the scene's cases and from the currencies, and gives each accepted kind its
 * sounds and its icon pool. SpawnCurrency looks a kind up, starts an Animation with it and holds
 * that in the list until the Animation reports through OnAnimationFinished or Unload cuts it
 * short. Registration has to come first, since a spawn for an unknown hash only logs an error.
 */
#include "presentation/effects/floating/floating_cloud.h"

#include <unordered_map>
#include <utility>

#include "core/name_hash.h"
#include "economy/currency/currency_controller.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_clip_handler.h"
#include "presentation/effects/floating/floating_cloud_animation.h"
#include "presentation/pool/pool.h"
#include "presentation/pool/pool_manager.h"

namespace Varnholt::Framework::Core {
namespace {

// Static, so that clouds can be spawned without a FloatingCloud at hand. Clear is what empties
// both members.
struct State {
    std::unordered_map<int, FloatingCloud::Data> floatingCloudLink;  // by name hash
    std::vector<std::shared_ptr<FloatingCloud::Animation>> activeClouds;
};
Static<State> state;

PoolTemplate IconTemplate(std::string name, Sprite sprite, Vec2 size) {
    // Captures by value, because the pool calls this template after the arguments of IconTemplate
    // are gone.
    return [=](SceneObject* parent) {
        SceneObject& icon = SceneObject::Create(name, parent);
        icon.SetSizeDelta(size);
        const Ref<Image> image = icon.AddComponent<Image>();
        image->SetSprite(sprite);
        // Keeps the flying icons from catching input meant for the controls beneath them.
        image->SetRaycastTarget(false);
        return image;
    };
}

FloatingCloudSettings SettingsFor(const Currency& currency) {
    constexpr float kIconSize = 100;
    const Currency::FloatingCloudCase& cloud = currency.floatingCloud;
    const std::string name = EnumName(currency.currencyType);
    // A currency's own template wins. Without one, its icon is wrapped in a plain 100 by 100
    // image.
    FloatingCloudSettings settings = cloud.specialTemplate
                                         ? FloatingCloudSettings(name, cloud.specialTemplate)
                                         : FloatingCloudSettings(name, currency.icon, Vec2(kIconSize));
    return settings.SetAudio(cloud.appearAudioClip, cloud.collectAudioClip);
}

}  // namespace

FloatingCloudSettings::FloatingCloudSettings(std::string name, PoolTemplate iconTemplate)
    : name(std::move(name)), iconTemplate(std::move(iconTemplate)) {}

// The name is needed by both arguments, so it is copied: moving it into one could leave the other
// with an empty name.
FloatingCloudSettings::FloatingCloudSettings(std::string name, const Sprite& sprite, Vec2 size)
    : FloatingCloudSettings(name, IconTemplate(name, sprite, size)) {}

FloatingCloudSettings& FloatingCloudSettings::SetAudio(AudioClip appear, AudioClip collect) {
    appearAudioClip = std::move(appear);
    collectAudioClip = std::move(collect);
    return *this;
}

FloatingCloudSettings& FloatingCloudSettings::SetRadius(float radius) {
    cloudRadius = radius;
    return *this;
}

// Runs for a registered kind only, so settings that are merely listed own no pool. Copies of the
// Data made afterwards share the same handlers and pool through their shared pointers.
void FloatingCloud::Data::Init() {
    appearClipHandler = std::make_shared<AudioClipHandler>(AudioType::Sound, 1.f);
    collectClipHandler = std::make_shared<AudioClipHandler>(AudioType::Sound, 1.f);
    pool = std::make_shared<Core::Pool>(Template(), "FloatingCloud_" + Name());
}

void FloatingCloud::Init() {
    for (const Data& data : floatingCloudCases) RegisterCase(data);
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.floatingCloud.addToCloud) RegisterCase(SettingsFor(currency));
    }
}

void FloatingCloud::RegisterCase(Data data) {
    const int hash = NameHash(data.Name());
    // Checked before Data::Init, so that a rejected kind creates no pool. The first registration
    // wins, which lets the scene's cases take precedence over a currency of the same name.
    if (state->floatingCloudLink.contains(hash)) {
        Log::Error("Cloud {} already registered!", data.Name());
        return;
    }
    data.Init();
    state->floatingCloudLink.emplace(hash, std::move(data));
}

void FloatingCloud::SpawnCurrency(std::string_view key, SceneObject& rectTransform, SceneObject& targetTransform,
                                  int elementsAmount, std::string_view text, SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(NameHash(key), rectTransform, targetTransform, elementsAmount, text,
                  std::move(onCurrencyHittedTarget));
}

void FloatingCloud::SpawnCurrency(int hash, SceneObject& rectTransform, SceneObject& targetTransform,
                                  int elementsAmount, std::string_view /*text*/,
                                  SimpleCallback onCurrencyHittedTarget) {
    const auto link = state->floatingCloudLink.find(hash);
    if (link == state->floatingCloudLink.end()) {
        Log::Error("Cloud with hash {0} isn't registered!", hash);
        return;
    }
    // Has to be owned by a shared pointer before PlayAnimation runs, because the tween callbacks
    // set up there call shared_from_this.
    const auto animation = std::make_shared<Animation>(link->second, rectTransform, targetTransform, elementsAmount,
                                                       std::move(onCurrencyHittedTarget));
    animation->PlayAnimation();
    state->activeClouds.push_back(animation);
}

void FloatingCloud::OnAnimationFinished(const Animation& animation) {
    // Compares addresses, so other flights of the same kind stay in the list.
    std::erase_if(state->activeClouds, [&animation](const auto& active) { return active.get() == &animation; });
}

void FloatingCloud::Unload() {
    // The list is emptied before the first Clear, and the loop holds the flights in a list of its
    // own, which keeps them alive until they have all been cleared.
    for (const auto& animation : std::exchange(state->activeClouds, {})) animation->Clear();
}

void FloatingCloud::Clear() {
    // Flights go first: clearing them hands their icons back to the pools that the next step
    // destroys.
    Unload();
    for (const auto& [hash, data] : state->floatingCloudLink) PoolManager::DestroyPool(&data.Pool());
    state->floatingCloudLink.clear();
}

}  // namespace Varnholt::Framework::Core
