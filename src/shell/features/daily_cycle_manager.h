// The base of a feature that starts over every day: a level gate, an optional feature flag, a record with a daily
// reset, and a panel that opens by itself the first time. It sits on its panel controller's object.
#pragma once

#include <boost/core/demangle.hpp>

#include "core/timers/utc_time_service.h"
#include "engine/base/log.h"
#include "services/flags/config_cat_handler.h"
#include "shell/features/feature_manager.h"
#include "shell/features/main_menu_buttons.h"
#include "shell/panels/ui_base_controller.h"

namespace Varnholt::Framework {

// T is a MiniGameCoolDown record. A feature sets `save` from its own storage, and writes it back in Save.
template <class T>
class DailyCycleManager : public Component, public IManager {
public:
    static inline StaticEvent<bool> OnPanelShowing;  // with the feature flag's answer
    Event<> OnStateChanged;

    Framework::RequiredLevelAsset RequiredLevelAsset;
    Ref<MainMenuButtons> mainMenuButton;
    bool IsConfigCatEnable = false;
    std::string ConfigCatEvent;  // the flag's key
    bool UseUtc = true;
    bool UseOnline = false;  // UTC comes from the network clock

    bool IsClaimBtnOn() const override { return _isClaimBtnOn; }
    Ref<MainMenuButtons> MainMenuButton() const override { return mainMenuButton; }

    void OnInitialized() override {
        if (!mainMenuButton) return;
        _uIBaseController = GetComponent<UIBaseController>();
        _uiCheckScreenReady = GetComponent<UICheckScreenReady>();
        if (_uIBaseController) _uIBaseController->Subscribe();

        if (!IsConfigCatEnable) return OnConfigLoaded(true);
        const auto onAnswer = [self = Ref(this)](bool isFeature) {
            if (self) self->OnConfigLoaded(isFeature);
        };
        ConfigCatHandler::LoadConfigAsync(onAnswer, ConfigCatEvent);
    }

    void CheckScreenReady() override {
        if (_uiCheckScreenReady) _uiCheckScreenReady->CheckScreenReady();
    }

    bool IsUnlocked() override {
        if (!save) Load();
        return save && save->isUnlocked;
    }

    void SetUnlocked() override {
        if (!save) return;
        save->isUnlocked = true;
        Save();
    }

    void OpenPanelLevelReach(const Action& action) override {
        if (!mainMenuButton->IsLevelReach() || IsUnlocked()) return;
        if (action) action();
        SetUnlocked();
    }

    DateTime Now() const {
        if (!UseUtc) return DateTime::Now();
        return UseOnline ? UtcTimeService::Instance()->CurrentUtc : DateTime::UtcNow();
    }
    DateTime CooldownEndUtc() const { return save ? ParseDate(save->cooldownEndUtc) : DateTime::MinValue(); }
    TimeSpan GetTimeUntilNextReset() const {
        const DateTime now = Now();
        return now.Date().AddDays(1) - now;
    }

    bool IsShow() const { return mainMenuButton->IsLevelReach() && _isConfigCatEnabled; }
    void Notify() { OnStateChanged(); }
    void SetClaimBtnState() { _isClaimBtnOn = true; }

    static void LoadConfigAsync(std::function<void(bool)> callback, const std::string& eventName) {
        if (eventName.empty()) return callback(false);  // no flag has that name, so it reads as the default
        ConfigCatHandler::LoadConfigAsync(std::move(callback), eventName);
    }

protected:
    virtual void OnCreated() {}
    virtual void Load() {
        if (!save) return Log::Error("{} save data is NULL.", boost::core::demangle(typeid(*this).name()));
        if (!save->lastResetUtc.empty()) return;
        DoDailyReset();
        Save();
    }
    virtual void Save() = 0;
    virtual void DoDailyReset() {
        save->lastResetUtc = Now().ToString("o");
        OnDailyDataReset();
    }
    virtual void OnDailyDataReset() = 0;

    void CheckDailyReset() {
        if (!save || ParseDate(save->lastResetUtc).Date() >= Now().Date()) return;
        DoDailyReset();
        Save();
        Notify();
    }

    T* save = nullptr;

private:
    static constexpr float kOpenCheckDelay = 1;  // seconds

    static DateTime ParseDate(const std::string& text) { return DateTime::Parse(text).value_or(DateTime::MinValue()); }

    void OnCreate() final { OnCreated(); }

    void OnConfigLoaded(bool isFeature) {
        _isConfigCatEnabled = isFeature;
        OnPanelShowing(isFeature);
        const auto open = [controller = _uIBaseController] {
            if (controller) controller->OpenCurrentPanel();
        };
        mainMenuButton->SetRequiredLevel(RequiredLevelAsset.ShowAfterLevel, RequiredLevelAsset.IsShowWhenLevelNotReach,
                                         isFeature, open);
        if (!IsShow()) return;

        Load();
        CheckDailyReset();
        Notify();
        CallAfter(kOpenCheckDelay, [this] { CheckScreenReady(); });
    }

    Ref<UIBaseController> _uIBaseController;
    Ref<UICheckScreenReady> _uiCheckScreenReady;
    bool _isClaimBtnOn = false;
    bool _isConfigCatEnabled = false;
};

}  // namespace Varnholt::Framework
