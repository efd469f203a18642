// Owning and selecting skins, across restarts and as rewards.
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "economy/skins/skin_controller.h"
#include "economy/skins/skin_reward.h"
#include "economy_app.h"
#include "engine/serial/json.h"

namespace Varnholt {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Empty types of their own make Hats and Trails distinct database types, which is what lets
// GetSelectedSkin and GetUnlockedSkins pick a collection by template argument.
struct Hat : AbstractSkinData {};
struct Trail : AbstractSkinData {};
using Hats = GenericSkinDatabase<Hat>;
using Trails = GenericSkinDatabase<Trail>;

// The order of the ids is kept, and it matters: the first one is what a controller falls back to.
template <class Database>
std::shared_ptr<Database> Collection(const std::vector<std::string>& ids) {
    const auto database = std::make_shared<Database>();
    for (const std::string& id : ids) database->skins.emplace_back().id = id;
    return database;
}

// The providers are assigned before Init, because Init works on them. Leaving "crown" out of the
// hats stands for a release that no longer has it.
SkinController& StartSkins(const std::vector<std::string>& hats = {"cap", "crown", "helmet"}) {
    const auto controller = SceneObject::Create("Skins").AddComponent<SkinController>();
    controller->handler.skinProviders = {Collection<Hats>(hats), Collection<Trails>({"dust", "stars"})};
    controller->Init();
    return *controller;
}

TEST(Skins, ChoicesAreSavedAndOneThatIsGoneFallsBackToTheFirst) {
    EconomyApp app;
    SkinController& skins = StartSkins();
    EXPECT_EQ(skins.GetSelectedSkin<Hats>()->ID(), "cap");
    EXPECT_EQ(skins.GetUnlockedSkins<Hats>().size(), 1u);

    // Saving here clears the pending flag, so the check after the unlock can only pass because of
    // the unlock itself. The same is done before SelectSkin.
    SaveController::Save();
    skins.UnlockSkin("crown", false);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_FALSE(skins.IsSkinSelected("crown"));
    SaveController::Save();
    skins.SelectSkin("crown");
    EXPECT_TRUE(SaveController::IsSaveRequired());
    skins.UnlockSkin("stars", true);

    app.ComeBackAfter(1);
    EXPECT_EQ(StartSkins().GetSelectedSkin<Hats>()->ID(), "crown");
    app.ComeBackAfter(1);
    // The saved choice "crown" is not in this list, so the first entry, "helmet", is selected
    // although "cap" was unlocked earlier. The fallback also unlocks it, hence two unlocked hats
    // below.
    const SkinController& withoutCrown = StartSkins({"helmet", "cap"});
    EXPECT_EQ(withoutCrown.GetSelectedSkin<Hats>()->ID(), "helmet");
    EXPECT_EQ(withoutCrown.GetSelectedSkin<Trails>()->ID(), "stars");
    EXPECT_EQ(withoutCrown.GetUnlockedSkins<Hats>().size(), 2u);
}

TEST(Skins, ARewardNeedsAControllerAndAKnownSkin) {
    EconomyApp app;
    const auto reward = FromJson<std::shared_ptr<Core::Reward>>(R"({"kind": "SkinReward", "skinID": "helmet"})");
    // No controller exists yet, so applying the reward must simply do nothing harmful.
    reward->ApplyReward();
    EXPECT_EQ(reward->GetRewardPreviews().at(0)->Text(), "NEW SKIN!");

    const SkinController& skins = StartSkins();
    std::vector<std::string> heard;
    // The listeners are added after StartSkins, so the default "cap" is not among the events
    // heard.
    SkinController::SkinUnlocked.Add([&heard](ISkinData& skin) { heard.push_back("unlocked " + skin.ID()); });
    SkinController::SkinSelected.Add([&heard](ISkinData& skin) { heard.push_back("selected " + skin.ID()); });
    EXPECT_FALSE(reward->CheckDisableState());
    reward->ApplyReward();
    EXPECT_TRUE(reward->CheckDisableState());
    EXPECT_FALSE(skins.IsSkinSelected("cap"));

    // An unknown id is reported as an error and raises no event: the list still holds just the two
    // entries for "helmet".
    SkinReward("wig", true).ApplyReward();
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("There are no skin with id:'wig'")));
    EXPECT_THAT(heard, testing::ElementsAre("unlocked helmet", "selected helmet"));
}

}  // namespace
}  // namespace Varnholt
