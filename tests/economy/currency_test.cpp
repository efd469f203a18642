// Balances, their texts, and the counters and buttons that follow them.
#include <climits>

#include "economy/counters/currency_ui_controller.h"
#include "economy/currency/currency_helper.h"
#include "economy/currency/currency_remote_config_data.h"
#include "economy_app.h"
#include "engine/serial/json.h"
#include "engine/ui/screen_query.h"
#include "scenes/economy/reward_offers.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr CurrencyType kCoins = CurrencyType::Coins;

// Amounts keep three significant digits, with trailing zeros dropped: 12345 is 12.345K and shows
// as 12.3K. Rounding may carry into another digit, so 9999 (9.999K) gives 10K and 99960 (99.96K)
// gives 100K. From 100K up the fraction is cut instead, which is why 999999 stays 999K and never
// reads 1000K. Negative amounts are written out in full.
TEST(Currency, FormatsAmountsInThreeDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {999, "999"},     {-5000, "-5000"}, {1000, "1K"},       {1050, "1.05K"},
        {1500, "1.5K"},   {9999, "10K"},    {10000, "10K"},   {12345, "12.3K"},   {99960, "100K"},
        {123456, "123K"}, {999999, "999K"}, {1000000, "1M"},  {INT_MAX, "2.15B"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyHelper::Format(amount), text);
    // The icon text carries the raw amount, 1500 and not 1.5K.
    EXPECT_EQ((CurrencyAmount{kCoins, 1500}.GetTextWithIcon()), "<sprite name=Coins>1500");
}

TEST(Currency, ARemoteStartCountsOnlyWhenItNamesTheCurrency) {
    const test::TestOptions options{
        .settings = R"({"currencies": {"currenciesDatabase": {"currencies": [{"defaultAmount": 100}]}}})"};
    // In the second case the entry that lists Gems before Coins is passed over, and the first
    // entry left, 700, wins over the later 3. Names are case-sensitive, so "coins" matches nothing
    // and the database's default of 100 stands.
    const std::pair<const char*, int> cases[] = {
        {"", 100},
        {R"({"currencies": {"defaultCount": [{"Gems": 1, "Coins": 2}, {"Coins": 700}, {"Coins": 3}]}})", 700},
        {R"({"currencies": {"defaultCount": []}})", 100},
        {R"({"currencies": {"defaultCount": [{"coins": 700}]}})", 100},
    };
    for (const auto& [remote, start] : cases) {
        const EconomyApp app(remote, options);
        EXPECT_EQ(Coins(), start) << remote;
    }

    // A value of the wrong type costs one logged error and leaves the default in place.
    EconomyApp app(R"({"currencies": {"defaultCount": [{"Coins": "many"}]}})", options);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(app.TakeErrors().size(), 1);
    EXPECT_EQ(ToJson(CurrencyRemoteConfigData()), R"({"defaultCount":[{"Coins":0}]})");
}

TEST(Currency, ASavedBalanceOutlastsARestartAndARemoteStart) {
    EconomyApp app;
    // Taking away all but 40 gives a known balance whatever the starting amount is.
    CurrencyController::Substract(kCoins, Coins() - 40);
    app.remoteConfig = R"({"currencies": {"defaultCount": [{"Coins": 700}]}})";
    app.ComeBackAfter(60);
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(CurrencyController::HasAmount(kCoins, 40));
    EXPECT_FALSE(CurrencyController::HasAmount(kCoins, 41));
}

TEST(Currency, ChangesAreAnnouncedWithTheirSignAndNeverOverflow) {
    EconomyApp app;
    std::vector<int> differences;
    CurrencyController::SubscribeGlobalCallback([&](Currency&, int difference) { differences.push_back(difference); });

    // Setting a balance is announced with a difference of 0 and isn't reported, unlike the two
    // named changes after it. Subtracting isn't stopped at zero: 30 + 10 - 100 leaves -60.
    SetCoins(30);
    CurrencyController::Add(kCoins, 10, "Gift");
    CurrencyController::Substract(kCoins, 100, "Toll");
    EXPECT_EQ(Coins(), -60);
    EXPECT_THAT(differences, ElementsAre(0, 10, -100));
    EXPECT_THAT(app.reported, ElementsAre(Pair("CurrencySource", 10), Pair("CurrencySink", -100)));

    // Adding 20 here would pass INT_MAX by 15, so the balance has to stop at the limit instead of
    // wrapping to a negative one.
    SetCoins(INT_MAX - 5);
    CurrencyController::Add(kCoins, 20);
    EXPECT_EQ(Coins(), INT_MAX);
}

TEST(Currency, ATypeListedTwiceBelongsToItsFirstEntry) {
    // Neither entry names a type, so both count as Coins.
    EconomyApp app(
        {},
        {.settings =
             R"({"currencies": {"currenciesDatabase": {"currencies": [{"defaultAmount": 1}, {"defaultAmount": 2}]}}})"});
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Coins added to database twice!")));
    EXPECT_EQ(Coins(), 1);
}

TEST(Counters, ACounterFollowsTheBalanceWhileItIsActive) {
    EconomyApp app;
    app.BuildScreen();
    SetCoins(1500);
    EXPECT_EQ(app.coinCounter->Text(), "1.5K");

    app.coinCounter->Disable();
    SetCoins(2500);
    EXPECT_EQ(app.coinCounter->Text(), "1.5K");
    // Set before activation, because activating is what redraws the text from the current balance.
    app.coinCounter->useFormattedAmount = false;
    app.coinCounter->Activate();
    EXPECT_EQ(app.coinCounter->Text(), "2500");
}

TEST(Counters, APriceButtonChargesOnceAndOnlyWhileAffordable) {
    EconomyApp app;
    Ref<UICurrencyButton> button;
    app.BuildScreen(false, [&](SceneObject& canvas) {
        button = BuildCoinPriceButton(canvas, "Buy", kit::Sized({400, 160}));
    });
    int purchases = 0;
    button->Purchased.Add([&] { ++purchases; });
    // The second Init must replace the price without adding a second tap handler: one tap then
    // takes 200 to 100, not to 70 or to 0.
    button->Init(30);
    button->Init(100);

    SetCoins(200);
    app.TapButton("Buy");
    EXPECT_EQ(Coins(), 100);
    app.TapButton("Buy");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(purchases, 2);
    EXPECT_FALSE(app.HasButton("Buy"));

    // The balance changes while the button is inactive, so it must check what is affordable again
    // when it is re-enabled.
    button->Object().SetActive(false);
    SetCoins(100);
    button->Object().SetActive(true);
    EXPECT_TRUE(app.HasButton("Buy"));
}

Ref<CurrencyUI> BuildBarCounter(SceneObject* parent) {
    SceneObject& object = SceneObject::Create("Bar Counter", parent);
    const auto counter = object.AddComponent<CurrencyUI>();
    counter->text = kit::Text(object, {}, kit::Fill());
    counter->icon = kit::Picture(object, {}, kit::Fill());
    return counter;
}

TEST(Counters, TheBarDropsAnEmptyCurrencyAndBringsItBack) {
    EconomyApp app;
    // Only a currency that isn't always displayed may leave the bar at zero.
    CurrencyController::GetCurrency(kCoins).data.displayAlways = false;
    SetCoins(12345);
    const auto bar = kit::RootCanvas("Bar").AddComponent<CurrencyUIController>();
    // The builder and the parent are set before Init, after which the bar already has a counter
    // for Coins.
    bar->panelObject = BuildBarCounter;
    bar->parentTrasnform = bar->Object();
    bar->Init(CurrencyController::Currencies());
    const Ref<CurrencyUI> counter = bar->GetCurrencyUI(kCoins);
    EXPECT_EQ(counter->Object().Size(), Vec2(300, 115));

    // The counter narrows with its text, from 300 for "12.3K" to 215 for "0", and lingers before
    // it goes: still there after 4.9 seconds, gone by 5.9.
    SetCoins(0);
    EXPECT_EQ(counter->Object().Size(), Vec2(215, 115));
    app.Wait(4.9);
    EXPECT_TRUE(counter->IsVisible());
    app.Wait(1);
    EXPECT_FALSE(counter->IsVisible());

    SetCoins(7);
    app.Wait(0.5);
    EXPECT_THAT(VisibleTexts(), ElementsAre("7"));

    // Unlike a counter hidden at zero, a disabled one is dropped from the bar, so a later change
    // of balance doesn't bring it back.
    bar->DisableCurrency(kCoins);
    SetCoins(8);
    app.Wait(1);
    EXPECT_FALSE(bar->GetCurrencyUI(kCoins));
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}

}  // namespace

}  // namespace Varnholt
