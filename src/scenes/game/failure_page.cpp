// A card that says what ran out, with a row for each way to get more.
#include "scenes/game/failure_page.h"

#include <fmt/core.h>

#include "engine/ui/canvas_group.h"
#include "game/flow/game_data.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"
#include "scenes/economy/counters.h"
#include "scenes/game/page_entrance.h"
#include "scenes/kit/controls.h"
#include "scenes/power_ups/video_cap.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{860, 1060};

struct Budget {
    std::string_view art;
    std::string_view title;
    std::string_view unit;  // after an amount
};
constexpr Budget kStars{"star", "Out of stars!", ""};
constexpr Budget kMoves{"icons/moves", "Out of moves!", ""};
constexpr Budget kTime{"icons/timer", "Out of time!", " s"};

// What a revive adds to.
const Budget& RevivedBudget(GameConditionType condition) {
    if (condition == GameConditionType::Time) return kTime;
    return condition == GameConditionType::Star ? kStars : kMoves;
}

// Under both limits either may have run out. After a revive the clock stays at zero, and only the moves can.
const Budget& SpentBudget(GameConditionType condition) {
    const GameplayMove* moves = LevelController::GameplayMove();
    return HasTimer(condition) && (!moves || moves->CurrentMove() > 0) ? kTime : RevivedBudget(condition);
}

void AddHeading(SceneObject& card, SceneObject& offers, GameConditionType condition) {
    SceneObject& disc = Shape(card, "Emblem", Top({0, 0}, {250, 250}), kCard)->Object();
    const Ref<Image> emblem = Picture(Shape(disc, "Disc", Fill(18), kAlert)->Object(), {}, Fill(42));
    const Ref<Label> title = Text(card, {}, Top({0, -204}, {740, 120}), kTitleSize, kInk);
    // A revive that gives moves leaves a clock stopped for the rest of the level.
    const bool stopsClock = HasTimer(condition) && HasMoveCounter(condition);
    Text(offers, stopsClock ? "Keep going, off the clock?" : "Keep going from here?", Top({0, -304}, {740, 64}), 50,
         kSoftInk);
    WhenPageShows(card, [emblem, title, condition] {
        const Budget& spent = SpentBudget(condition);
        emblem->SetSprite(Sprite(spent.art));
        title->SetText(spent.title);
    });
}

// Returns the row, whose right half is free for its button.
SceneObject& AddOffer(SceneObject& card, float y, const Budget& budget, int amount) {
    SceneObject& row = Well(card, Top({0, y}, {740, 180}));
    Picture(row, budget.art, Left({90, 0}, {100, 100}), &budget == &kStars ? kGold : kIconInk);
    Text(row, fmt::format("+{}{}", amount, budget.unit), Left({260, 0}, {210, 100}), 76, kInk)
        ->SetAlignment(TextAlignment::Left);
    return row;
}

// In place of the offers, once the level has been revived.
SceneObject& AddNoReviveNote(SceneObject& card) {
    SceneObject& note = Node(card, "No Revive");
    Paragraph(note, "This try's revive is used up.\nGive up to try again.", Top({0, -440}, {740, 220}), 50, kSoftInk);
    return note;
}

void AddOffers(UIGameOver& page, SceneObject& card, const GameData& data) {
    const bool givesTime = page.gameConditionType == GameConditionType::Time;
    const Budget& budget = RevivedBudget(page.gameConditionType);
    const Place button = Right({-186, 0}, {324, 136});

    SceneObject& forCoins = AddOffer(card, -474, budget, givesTime ? data.reviveDuration : data.reviveMoves);
    page.reviveCoinButton =
        PictureButton(forCoins, "ReviveCoins", "coin", std::to_string(UIGameOver::kRevivePrice), button);
    SceneObject& forVideo = AddOffer(card, -678, budget, givesTime ? data.reviveExtraSeconds : data.reviveExtraMoves);
    page.reviveButton = PictureButton(forVideo, "ReviveVideo", "icons/video", "Free", button, kGold);
}

}  // namespace

Ref<UIGameOver> BuildFailurePage(SceneObject& canvas, GameConditionType condition) {
    const auto page = Page<UIGameOver>(canvas, "UIGameOver");
    page->gameConditionType = condition;
    page->backgroundFade = page->Object().AddComponent<CanvasGroup>();
    Dimmer(page->Object())->SetAlpha(1);
    BuildCoinCounter(page->Object());

    SceneObject& card = Card(page->Object(), Center({0, -20}, kCardSize));
    PopInWithPage(card);
    SceneObject& offers = Node(card, "Revives");
    AddHeading(card, offers, condition);
    AddOffers(*page, offers, GameData::Data() ? *GameData::Data() : GameData());
    BuildVideoCap(offers, "ExtraTime");
    page->reviveOffers = offers;
    page->noReviveNote = AddNoReviveNote(card);
    page->closeButton = TextButton(card, "Close", "Give up", Bottom({0, 150}, {460, 136}), kLilac);
    return page;
}

}  // namespace Varnholt
