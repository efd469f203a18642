// One currency: how it is defined and shown, and its saved amount. CurrencyController changes the amount.
#pragma once

#include <memory>
#include <vector>

#include "core/save/save_object.h"
#include "economy/currency/currency_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Varnholt::Framework {

class CurrencyRewardPreviewSettings;

struct CurrencyData {
    bool displayAlways = false;  // the counter bar shows it even at zero
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (displayAlways))

class Currency {
public:
    // Its flying icons.
    struct FloatingCloudCase {
        bool addToCloud = false;
        float radius = 200;
        Template<> specialTemplate;  // in place of the plain icon
        AudioClip appearAudioClip;
        AudioClip collectAudioClip;
        BOOST_DESCRIBE_CLASS(FloatingCloudCase, (), (addToCloud, radius, appearAudioClip, collectAudioClip), (), ())
    };

    struct Save final : ISaveObject {
        static constexpr int kNeverStored = -1;
        int amount = kNeverStored;
        BOOST_DESCRIBE_CLASS(Save, (), (amount), (), ())
    };

    CurrencyType currencyType = CurrencyType::Coins;
    int defaultAmount = 0;
    Sprite icon;
    Sprite backgroundSprite;
    Sprite buttonSprite;
    CurrencyData data;
    FloatingCloudCase floatingCloud;
    std::shared_ptr<CurrencyRewardPreviewSettings> previewSettings;  // may be null

    // With the signed difference.
    Event<Currency&, int> OnCurrencyChanged;

    void Init();
    void SetSave(Ref<Save> value) { save = value; }
    void InvokeChangeEvent(int difference) { OnCurrencyChanged(*this, difference); }

    int Amount() const { return save->amount; }
    void SetAmount(int value) { save->amount = value; }
    std::string AmountFormatted() const;
    const Sprite& BackgroundImage() const { return backgroundSprite; }

private:
    Ref<Save> save;
};
BOOST_DESCRIBE_STRUCT(Currency, (),
                      (currencyType, defaultAmount, icon, backgroundSprite, buttonSprite, data, floatingCloud,
                       previewSettings))

using CurrencyCallback = Event<Currency&, int>::Callback;

struct CurrencyDatabase {
    std::vector<Currency> currencies;
};
BOOST_DESCRIBE_STRUCT(CurrencyDatabase, (), (currencies))

}  // namespace Varnholt::Framework
