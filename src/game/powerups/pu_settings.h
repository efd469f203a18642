// What a designer says about one power-up, and what the player owns of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/save_object.h"
#include "economy/currency/currency_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/menu/feature_announcement_popup.h"
#include "game/powerups/pu_type.h"
#include "presentation/values/toggles.h"

namespace Varnholt {

// Keeps the designer's values for one power-up next to the save that holds the player's stock. The
// type and the behaviour template come through the constructor, the described fields from the
// settings, and the save from InitialiseSave. That call has to come before Save, IsUnlocked or
// SetIsUnlocked, which dereference the save unchecked. PUDatabase holds the settings through
// pointers to the base, so the freeze can sit in the same list with its extra duration.
class PUBehavior;

struct PUSave final : ISaveObject {
    // Tells a new save from an empty stock: with a default of 3, a stored -1 becomes 3, while a
    // stock used down to 0 stays 0.
    static constexpr int kNeverStored = -1;

    int Amount = kNeverStored;
    bool IsUnlocked = false;  // set, the power-up is not announced
    // Has a marker of its own, so that it gets its starting value independently of Amount.
    int PurchaseUseableVideo = kNeverStored;
};
BOOST_DESCRIBE_STRUCT(PUSave, (), (Amount, IsUnlocked, PurchaseUseableVideo))

enum class PurchaseType { Currency, RewardedVideo, Both };
BOOST_DESCRIBE_ENUM(PurchaseType, Currency, RewardedVideo, Both)

class PUSettings {
public:
    bool IsFree = false;

    PUSettings(PUType type, Template<PUBehavior> behaviorTemplate)
        : type(type), behaviorTemplate(std::move(behaviorTemplate)) {}
    // Settings are held and passed as PUSettings, and a derived kind must still be destroyed
    // whole.
    virtual ~PUSettings() = default;

    // Attaches the save, which gets the starting stock the first time.
    void InitialiseSave();
    // Called once the save is attached.
    virtual void Init() {}

    PUType Type() const { return type; }
    const Sprite& Icon() const { return icon; }
    const Template<PUBehavior>& BehaviorTemplate() const { return behaviorTemplate; }
    const AudioClipToggle& CustomAudioClip() const { return customAudioClip; }
    const FeatureAnnouncementPopupData& AnnouncementPopupData() const { return announcementPopupData; }
    int DefaultAmount() const { return defaultAmount; }
    const std::string& Description() const { return description; }
    int RequiredLevel() const { return requiredLevel; }  // as the player counts; 0 for always
    bool VisualiseActiveState() const { return visualiseActiveState; }
    Color BackgroundColor() const { return backgroundColor; }
    const std::string& FloatingMessage() const { return floatingMessage; }

    PurchaseType PurchaseOption() const { return purchaseOption; }
    // False for Both as well, although coins are accepted there; test PurchaseOption to cover that
    // case.
    bool IsCurrencyPurchaseType() const { return purchaseOption == PurchaseType::Currency; }
    auto CurrencyType() const { return currencyType; }
    int Price() const { return price; }
    // Compares the balance with the price of one purchase, whatever PurchaseAmount is.
    bool HasEnoughCurrency() const;
    int PurchaseAmount() const { return purchaseAmount; }
    int VideoPurchaseAmount() const { return videoPurchaseAmount; }
    int CoinPurchaseAmount() const { return videoPurchaseAmountUsable; }  // where the count of video purchases starts

    // Hands out the live save even from const settings, so changes made through it alter the
    // player's stock.
    PUSave& Save() const { return *save; }
    bool IsUnlocked() const { return save->IsUnlocked; }
    void SetIsUnlocked(bool value) { save->IsUnlocked = value; }

private:
    PUType type;
    Sprite icon;
    Template<PUBehavior> behaviorTemplate;
    AudioClipToggle customAudioClip;
    FeatureAnnouncementPopupData announcementPopupData;
    // Reaches only players whose save has no amount yet; changing it later leaves existing stocks
    // alone.
    int defaultAmount = 0;
    std::string description;
    int requiredLevel = 0;
    bool visualiseActiveState = false;
    Color backgroundColor = Color::White;
    PurchaseType purchaseOption = PurchaseType::Currency;
    // The qualification is needed, because inside this class the plain name means the method
    // CurrencyType.
    Varnholt::CurrencyType currencyType = Varnholt::CurrencyType::Coins;
    int price = 0;
    int purchaseAmount = 1;
    int videoPurchaseAmountUsable = 0;
    int videoPurchaseAmount = 1;
    std::string floatingMessage;
    Ref<PUSave> save;

    // The type, the behaviour template and the save are left out, so the described data neither
    // sets nor carries them.
    BOOST_DESCRIBE_CLASS(PUSettings, (), (IsFree), (),
                         (icon, customAudioClip, announcementPopupData, defaultAmount, description, requiredLevel,
                          visualiseActiveState, backgroundColor, purchaseOption, currencyType, price, purchaseAmount,
                          videoPurchaseAmountUsable, videoPurchaseAmount, floatingMessage))
};

// Only the freeze has anything of its own to tune.
using PUHammerSettings = PUSettings;
using PUMagnetSettings = PUSettings;

class PUFreezeTimerSettings final : public PUSettings {
public:
    using PUSettings::PUSettings;

    float TimeFreezeDuration() const { return timeFreezeDuration; }

private:
    float timeFreezeDuration = 10;  // seconds of game time

    // Naming the base brings its described fields along with the duration.
    BOOST_DESCRIBE_CLASS(PUFreezeTimerSettings, (PUSettings), (), (), (timeFreezeDuration))
};

// In the order of the bar, and no type twice.
struct PUDatabase {
    std::vector<std::shared_ptr<PUSettings>> powerUps;

    const auto& PowerUps() const { return powerUps; }
};

}  // namespace Varnholt
