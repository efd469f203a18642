// The purchase facade, its store connection and the buttons that stand on it.
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/payment_orders.h"
#include "payments/module/function_define.h"
#include "payments/purchases/iap_item.h"
#include "scenes/build_list.h"
#include "scenes/store/iap_example_screen.h"
#include "services/monetization/monetization.h"
#include "shop_app.h"
#include "support/shopping.h"

namespace {

using namespace Varnholt;
using namespace test;
using enum ProductKeyType;
using testing::ElementsAre;
using testing::HasSubstr;

// A store that answers when it is told to.
struct SlowStore final : platform::Billing {
    // Holds the list from the latest Fetch. Tests edit these records in place and then pass them
    // back through reply, so whatever they set here is what the game gets as the store's answer.
    std::vector<platform::StoreProduct> products;
    Reply reply;

    // Answers nothing: it keeps the question and the callback until a test calls reply(products).
    // A later Fetch overwrites both, so marks set on the earlier records are lost and must be made
    // again after it.
    void Fetch(std::vector<platform::StoreProduct> asked, Reply newReply) override {
        products = std::move(asked);
        reply = std::move(newReply);
    }
    // The key must have an item whose id is in the list last asked for, because the result of the
    // search is dereferenced as it is. The reference points into products and does not outlast the
    // next Fetch.
    platform::StoreProduct& Record(ProductKeyType key) {
        return *std::ranges::find(products, IAPManager::GetIAPItem(key)->ID(), &platform::StoreProduct::id);
    }

    // Passed to ShopApp as its launch action, so that the first question about products already
    // goes to this store. Installed() then finds it again by casting the device's billing back.
    static void Install() { Device().billing = std::make_unique<SlowStore>(); }
    static SlowStore& Installed() { return dynamic_cast<SlowStore&>(*Device().billing); }
};

TEST(Purchases, ACommodityCarriesTheRemotePriceInWholeCentsAndTheFirstCoins) {
    ShopApp shop(
        R"({"startup": {"remoteConfig": {"iaps": {"price": [{"mirefell.starter_pack": 4.99}, {"other": 1}]}}}})");
    IAPManager::BuyProduct(StarterPack);
    // A reference, not a copy: the purchase of the piggy bank further down rewrites the same
    // commodity, and the last two checks read it through here.
    const NetWork::Commodity& commodity = DepositInfoUI::Instance->commodity;
    EXPECT_EQ(commodity.id, 1);
    EXPECT_EQ(commodity.amount, 4.99);
    EXPECT_EQ(commodity.RewardDiamond(), 1500);
    EXPECT_EQ(commodity.posision, 1500);
    // The remote price list names the starter pack but not this product, which therefore stays at
    // 0.99.
    EXPECT_EQ(IAPManager::GetProductLocalPriceString(GoldSmall), "USD 0.99");

    // A set with no currency reward gives 0 in both, whatever the piggy bank holds.
    shop.app.data.Write("piggybank.json", R"({"coinsStored": 3150})");
    IAPManager::BuyProduct(PiggyBank);
    EXPECT_EQ(commodity.RewardDiamond(), 0);
    EXPECT_EQ(commodity.posision, 0);
}

TEST(Purchases, APaidDepositIsGrantedAnnouncedAndSavedOnce) {
    ShopApp shop;
    // ShopApp has already brought the game up to its menu, so this second Init must change nothing
    // and only report itself.
    IAPManager::Init(Monetization::Settings().get());
    EXPECT_THAT(shop.app.TakeErrors(), ElementsAre("[IAP Manager]: Module is already initialized!"));

    const int coins = shop.Coins();
    std::vector<int> coinsAtCompletion;
    const auto holder = BuildHolder(GoldSmall);
    // Records the balance at the moment of the call. The single element expected below proves two
    // things: the holder is told once, and the 500 coins are already there when it is told.
    holder->OnPurchaseComplete = [&] { coinsAtCompletion.push_back(shop.Coins()); };
    BuildHolder(GoldBig)->OnPurchaseComplete = [] { ADD_FAILURE() << "Another product's holder was told"; };
    holder->purchaseButton->onClick();
    // Reports the commodity as paid without going through a pay centre. The click before it is
    // needed, because that is what fills the commodity with GoldSmall.
    FunctionDefine::Instance->OnChargeSucc(DepositInfoUI::Instance->commodity);
    EXPECT_THAT(coinsAtCompletion, ElementsAre(coins + 500));
    // A deposit alone does not make the player payable, whereas a restored store purchase does, as
    // the restoring test below shows.
    EXPECT_FALSE(IAPManager::IsPayableUser());

    // A kill leaves no ordinary quit to save on, so the coins and the purchase count can only come
    // back if they were written when the deposit was granted.
    shop.app.Kill();
    shop.app.Launch();
    shop.app.WaitForButton("Play");
    EXPECT_EQ(shop.Coins(), coins + 500);
    EXPECT_EQ(IAPManager::GetIAPItem(GoldSmall)->TimesPurchased(), 1);
}

// Where the disk refuses the save that holds a grant, the player is told. Given room, the game writes it; quit before
// then, it starts from the save that holds the order still open, and grants it once its server says again that it was
// paid.
TEST(Purchases, AGrantThatTheDiskRefusesIsToldAndKeptOnce) {
    for (const bool isRoomMade : {true, false}) {
        SCOPED_TRACE(isRoomMade ? "room is made" : "quit before there is room");
        ShopApp shop;
        const int coins = shop.Coins();
        // Two handlers outside this scope read or set the flag, so they share ownership of it
        // instead of referring to a local variable.
        const auto isGranted = std::make_shared<std::atomic<bool>>(false);
        IAPManager::PurchaseCompleted.Add([isGranted](ProductKeyType) { *isGranted = true; });
        // The fault starts only with the grant and hits only paths ending in "/save". Saves made
        // earlier, with the order still open, get through, and the second round depends on one of
        // them.
        Device().files->SetWriteFault(
            [isGranted](auto, const std::string& path) { return *isGranted && path.ends_with("/save"); });
        IAPManager::BuyProduct(GoldSmall);
        // Both replies have to be in place before the tap that launches the order: order F is
        // complete at launch and paid when queried.
        shop.AnswerLaunch("F", "complete");
        shop.AnswerPaid("F");
        shop.app.TapButton("cash_app");
        shop.app.WaitUntil([&] { return isGranted->load(); }, 3);
        shop.app.Step();
        EXPECT_THAT(shop.app.TakeErrors(), testing::Contains(HasSubstr("No space left on device")));
        EXPECT_TRUE(shop.app.HasText(IAPManager::kUnsavedGrantText));
        // The refused save takes nothing back from the running game: the coins are there at once,
        // even though the disk does not hold them yet.
        EXPECT_EQ(shop.Coins(), coins + 500);

        if (isRoomMade) {
            Device().files->SetWriteFault({});
            shop.app.Wait(6);  // a periodic save
            // Killed so that only the periodic save can carry the grant over. No query after the
            // launch means that this save no longer holds the order as open.
            shop.Relaunch(0, /*isKilled=*/true);
            EXPECT_THAT(shop.SentTo("/orders/query"), testing::IsEmpty());
        } else {
            shop.LaunchAgain(60);  // after an ordinary quit, whose save the disk refuses too
            EXPECT_THAT(shop.app.TakeErrors(), testing::Contains(HasSubstr("No space left on device")));
            shop.app.WaitForScene("Menu");
            shop.app.Wait(3);
            if (shop.app.HasButton("Claim")) Claim(shop.app);
            // The save on disk still has the order open, so its state is asked for once, and the
            // paid answer brings the grant back.
            EXPECT_THAT(shop.SentTo("/orders/query"), testing::SizeIs(1));
        }
        // Either way the total is one grant: a lost one would leave the balance unchanged, and a
        // repeated one would add 1000.
        EXPECT_EQ(shop.Coins(), coins + 500);
        EXPECT_EQ(IAPManager::GetIAPItem(GoldSmall)->TimesPurchased(), 1);
    }
}

TEST(Purchases, AFaultyProductListDoesNoHarm) {
    TestApp app({.settings = R"({"products": {"storeItems": [{"productKeyType": "GoldBig", "defaultUSDPrice": 2},
                                                             {"productKeyType": "GoldBig", "defaultUSDPrice": 3}]}})"});
    SaveAtLevel(app.data, 4);
    StartGame();
    app.Wait(8);
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre("[IAP Manager]: Product with the type GoldBig has duplicates in the list!"));
    // Of the two entries for the same type the first one wins, so the price is 2 and not 3.
    EXPECT_EQ(IAPManager::GetIAPItem(GoldBig)->DefaultUSDPrice(), 2);

    // WinterPack is not in the list above. Its label keeps the placeholder, buying it leaves the
    // deposit page closed, and its price string is empty.
    EXPECT_EQ(BuildHolder(WinterPack)->priceText->Text(), "?");
    IAPManager::BuyProduct(WinterPack);
    EXPECT_FALSE(DepositInfoUI::Instance->Object().ActiveSelf());
    FunctionDefine::Instance->OnChargeSucc({.id = 99});
    EXPECT_EQ(IAPManager::GetProductLocalPriceString(WinterPack), "");
}

TEST(Purchases, StorePricesShowOnceTheStoreHasAnswered) {
    ShopApp shop("{}", SlowStore::Install);
    EXPECT_EQ(IAPManager::GetProductLocalPriceString(GoldSmall), "USD 0.00");
    // Added before the holder is built, so the price that later reaches the holder's label shows
    // that this exception does not stop the update.
    IAPManager::SubscribeOnPurchaseModuleInitted(nullptr, [] { throw std::runtime_error("a faulty listener"); });
    // This holder is gone before the store answers, so the reply must cope with a label that no
    // longer exists.
    BuildHolder(GoldSmall)->Object().DestroyNow();
    const auto holder = BuildHolder(GoldSmall);
    EXPECT_EQ(holder->priceText->Text(), "?");

    SlowStore& store = SlowStore::Installed();
    // The edits go into the very list that is handed to reply. A price of 1.1 is shown with two
    // decimals, as "EUR 1.10".
    store.Record(GoldSmall).price = 1.1;
    store.Record(GoldSmall).currencyCode = "EUR";
    store.reply(store.products);
    EXPECT_THAT(shop.app.TakeErrors(), ElementsAre(HasSubstr("a faulty listener")));
    EXPECT_EQ(holder->priceText->Text(), "EUR 1.10");

    // The store page shows what a deposit will charge.
    shop.app.TapButton("Store");
    shop.app.Wait(1);
    EXPECT_TRUE(shop.app.HasText("USD 0.99"));
}

TEST(Purchases, RestoringGrantsWhatTheStoreHasOnRecordOnce) {
    ShopApp shop("{}", SlowStore::Install);
    SlowStore& store = SlowStore::Installed();
    // Answers the question asked at launch, so that the balance read next is the one from before
    // any restoring.
    store.reply(store.products);
    const int coins = shop.Coins();
    for (int time = 0; time < 2; ++time) {
        IAPManager::RestorePurchases();
        // Must follow RestorePurchases, whose new question replaces the list, and come before the
        // reply. The second round reports the same ownership again and must add nothing: 1000
        // coins in all, not 2000.
        store.Record(Privilege).isOwned = true;
        store.reply(store.products);
    }
    EXPECT_EQ(shop.Coins(), coins + 1000);
    EXPECT_TRUE(IAPManager::IsPurchased(Privilege));
    EXPECT_TRUE(IAPManager::IsPayableUser());
}

// However a once-only product was granted, it is owned: no button sells it, and the facade refuses it.
TEST(Purchases, AOnceOnlyProductIsNotSoldOnceOwned) {
    const struct {
        const char* road;
        ProductKeyType key;
        std::function<void(ShopApp&)> grant;
    } roads[] = {
        {"a deposit", StarterPack,
         [](ShopApp&) {
             IAPManager::BuyProduct(StarterPack);
             FunctionDefine::Instance->OnChargeSucc(DepositInfoUI::Instance->commodity);
             // Closes the page that BuyProduct opened. Left open, it would make the later check
             // that a refused purchase opens nothing fail.
             DepositInfoUI::Instance->CloseUI();
         }},
        {"the store", Privilege,
         [](ShopApp&) {
             SlowStore& store = SlowStore::Installed();
             IAPManager::RestorePurchases();
             store.Record(Privilege).isOwned = true;
             store.reply(store.products);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ShopApp shop("{}", SlowStore::Install);
        SlowStore::Installed().reply(SlowStore::Installed().products);
        const auto holder = BuildHolder(road.key);
        EXPECT_TRUE(holder->purchaseButton->Interactable());
        EXPECT_TRUE(IAPManager::IsOnSale(road.key));

        road.grant(shop);
        EXPECT_TRUE(IAPManager::IsOwned(road.key));
        EXPECT_FALSE(IAPManager::IsOnSale(road.key));
        EXPECT_FALSE(holder->purchaseButton->Interactable());
        // The facade is called directly, past the disabled button, because it has to refuse an
        // owned product by itself.
        IAPManager::BuyProduct(road.key);
        EXPECT_FALSE(DepositInfoUI::Instance->Object().ActiveSelf());
        EXPECT_TRUE(IAPManager::IsOnSale(GoldSmall)) << "a consumable is sold again";
    }
}

// A pending payment holds back only what a second payment would wrong the player for: a product had once, or the
// piggy bank, whose order pays what it held. A coin pack paid for twice grants twice, so it stays on sale at its price.
TEST(Purchases, APendingPaymentHoldsBackOnlyWhatIsHadOnce) {
    const struct {
        ProductKeyType key;
        bool isHeldBack;
        bool isInStore;
    } products[] = {
        {GoldSmall, false, true}, {StarterPack, true, true}, {NoAds, true, false}, {PiggyBank, true, false}};
    for (const auto& product : products) {
        SCOPED_TRACE(EnumName(product.key));
        ShopApp shop;
        const auto holder = BuildHolder(product.key);
        // Read before any payment is pending, to compare with the label of a product that stays on
        // sale.
        const std::string price = holder->priceText->Text();
        IAPManager::BuyProduct(product.key);
        // The attempt is built from the commodity that BuyProduct has just filled, so the order of
        // these two lines matters.
        PaymentAttempt attempt = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
        DepositInfoUI::Instance->CloseUI();
        ASSERT_TRUE(attempt.Opened("A", false));
        PaymentOrders::MarkPending(attempt);
        // Without a pending payment the checks below would say nothing about holding back, so the
        // round stops here if there is none.
        ASSERT_TRUE(IAPManager::IsPaymentPending(product.key));

        EXPECT_EQ(IAPManager::IsOnSale(product.key), !product.isHeldBack);
        EXPECT_EQ(holder->purchaseButton->Interactable(), !product.isHeldBack);
        EXPECT_EQ(holder->priceText->Text(), product.isHeldBack ? "Pending" : price);
        IAPManager::BuyProduct(product.key);
        EXPECT_EQ(DepositInfoUI::Instance->Object().ActiveSelf(), !product.isHeldBack);
        DepositInfoUI::Instance->CloseUI();
        // NoAds and the piggy bank are marked as not in the store, so there is no button to look
        // for there.
        if (!product.isInStore) continue;

        shop.app.TapButton("Store");
        shop.app.Wait(1);
        const std::string button = fmt::format("Buy:{}", EnumName(product.key));
        EXPECT_EQ(shop.app.HasButton(button), !product.isHeldBack);
        EXPECT_EQ(shop.app.HasText("Pending"), product.isHeldBack);
    }
}

TEST(PurchasesExample, ListsTheKnownProductsAndMarksWhatIsBought) {
    ShopApp shop("{}", SlowStore::Install);
    const auto screen = Instantiate(BuildIAPExampleScreen);
    shop.app.Step();
    SlowStore& store = SlowStore::Installed();
    // An owned subscription shows "(subscribed)" where the other rows show their price.
    store.Record(StarterPack).kind = platform::StoreProduct::Kind::Subscription;
    store.Record(StarterPack).isOwned = true;
    store.reply(store.products);
    shop.app.Wait(0.5);
    const auto rows = screen->content->GetComponentsInChildren<ItemPanelScript>();
    ASSERT_EQ(rows.size(), store.products.size());
    EXPECT_EQ(rows[1]->priceText->Text(), "(subscribed)");
    EXPECT_EQ(rows[2]->priceText->Text(), "(0.99 USD)");
    // A key without a product gets a line of text instead of a row, which is why the row count
    // equals the number of products asked for.
    EXPECT_TRUE(shop.app.HasText("Null product :GoldBig4"));

    EXPECT_FALSE(rows[2]->purchasedMark->ActiveSelf());
    shop.AnswerLaunch("A", "complete");
    shop.AnswerPaid("A");
    for (const char* button : {"Buy:GoldSmall", "paypal"}) shop.app.TapButton(button);
    Claim(shop.app);
    // Only the row of the product just paid for changes; its neighbour stays unmarked.
    EXPECT_TRUE(rows[2]->purchasedMark->ActiveSelf());
    EXPECT_FALSE(rows[3]->purchasedMark->ActiveSelf());

    shop.app.TapButton("Restore");
    // Set after the tap, since restoring asks the store anew and replaces the records.
    store.Record(NoAds).isOwned = true;
    store.reply(store.products);
    EXPECT_TRUE(rows[0]->purchasedMark->ActiveSelf());
}

}  // namespace
