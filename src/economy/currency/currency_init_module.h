// Starts the currency controller. It comes after the save module and the remote configuration.
#pragma once

#include "core/modules/init_module.h"
#include "economy/currency/currency_controller.h"
#include "economy/currency/currency_reward_preview_settings.h"

namespace Varnholt::Framework {

struct CurrencyInitModule final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Currencies"};

    std::shared_ptr<CurrencyDatabase> currenciesDatabase = std::make_shared<CurrencyDatabase>();

    const std::shared_ptr<CurrencyDatabase>& Database() const { return currenciesDatabase; }

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override { CurrencyController::Init(currenciesDatabase); }
};
BOOST_DESCRIBE_STRUCT(CurrencyInitModule, (), (currenciesDatabase))

}  // namespace Varnholt::Framework
