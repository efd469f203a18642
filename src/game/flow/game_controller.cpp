// Starting the game scene, ending a level, and leaving it.
#include "game/flow/game_controller.h"

#include "core/events/game_controller_events.h"
#include "core/save/save_controller.h"
#include "economy/lives/lives_system.h"
#include "economy/lives/ui_add_lives_panel.h"
#include "engine/base/time.h"
#include "game/board/grid_manager.h"
#include "game/camera/zoom_controller.h"
#include "game/feedback/move_system.h"
#include "game/flow/active_session.h"
#include "game/flow/game_consts.h"
#include "game/flow/game_data.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"
#include "game/flow/level_payout.h"
#include "game/input/raycast_controller.h"
#include "game/level/level_representation.h"
#include "game/powerups/pu_behavior.h"
#include "game/powerups/pu_controller.h"
#include "game/screens/ui_complete.h"
#include "game/screens/ui_game.h"
#include "game/screens/ui_game_over.h"
#include "game/tutorial/tutorial_controller.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/audio/music_source.h"
#include "presentation/effects/floating/floating_text_controller.h"
#include "presentation/effects/particles/particles_controller.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/overlay.h"
#include "presentation/ui/ui_controller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_controller.h"
#include "services/monetization/monetization.h"
#include "shell/transition/scene_transition_manager.h"

namespace Varnholt {
namespace {

// The wait between OnCreate, which loads the board, and OnLevelLoaded, which sets up input and
// pages.
constexpr float kLevelLoadedDelay = 0.3f;  // seconds
constexpr float kDuckedMusicVolume = 0.2f;
constexpr int kWinsPerInterstitial = 2;

// Kept outside the component because the methods that use it are static. OnLevelLoaded resets the
// three flags but leaves the count alone, so wins add up from one level to the next.
struct State {
    bool isGameActivated = false;
    bool isGameFinished = false;
    bool isRevived = false;
    int _levelCompleteCount = 0;
};
Static<State> state;

// The two move fields stay empty on a level without a move counter. With a budget of 10 and 4
// moves left, RemaningMoves is sent as 6, since GetRemaningMoves subtracts what is left from the
// budget.
AnalyticsFields LevelStatus(int displayIndex) {
    const GameplayMove* moves = LevelController::GameplayMove();
    return {
        {"level", displayIndex},
        {"maxMoves", moves ? AnalyticsValue(moves->MaxMove()) : AnalyticsValue()},
        {"RemaningMoves", moves ? AnalyticsValue(moves->GetRemaningMoves()) : AnalyticsValue()},
    };
}

void CoverThen(SimpleCallback next, bool showLoadingAnimation = false) {
    Overlay::Show(GameConsts::kOverlayFade, std::move(next), showLoadingAnimation);
}

// The overlay covers the screen first, then Unload saves and may show an ad, and only its callback
// kills the tweens and loads the scene. The view is used long after this returns, so the text
// behind it must outlive the fade, as the constants in GameConsts do.
void LeaveFor(std::string_view scene) {
    const auto load = [scene] {
        motion::KillAll();
        SceneTransitionManager::Instance()->LoadLevel(scene, 0);
    };
    CoverThen([load] { GameController::Unload(load); }, true);
}

void FadeMusic(float volume) {
    if (const Ref<MusicSource> music = MusicSource::ActiveMusicSource()) {
        music->Fade(volume, MusicSource::DEFAULT_FADE_DURATION);
    }
}

// Takes the refill panel's answer. A refusal ducks the music and picks the LoadMenu that takes a
// callback, so progress is dropped and the volume goes back to 1 as the change of scene starts.
void ReplayWithRefill(const SimpleCallback& onReplayCallback, bool isLifeReceived) {
    if (!isLifeReceived) {
        FadeMusic(kDuckedMusicVolume);
        return CoverThen([] { GameController::LoadMenu([] { FadeMusic(1); }); });
    }
    if (onReplayCallback) onReplayCallback();
    CoverThen([] {
        LivesSystem::LockLife();
        GameController::LoadGameGameScene();
    });
}

void ReviveWith(void (*grant)(int), int amount) {
    // The flag is cleared before anything else, so a second revive for the same failure stops
    // here. The GameComplete call below needs it cleared as well, or it would return at once.
    if (!std::exchange(state->isGameFinished, false)) return;
    // Stays set until the next level loads, so a second failure of this level is shown without the
    // revive offer.
    state->isRevived = true;
    grant(amount);
    AudioController::PlaySound(AudioController::AudioClips().revive);
    UIController::HidePage<UIGameOver>();

    // A hammer in mid-swing may have emptied the board behind the failure page, when the win was ignored.
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    if (level && level->AllArrowComplete()) GameController::GameComplete();
}

bool IsInterstitialDue() {
    // Asked first because the settings are dereferenced just below without a null check.
    if (!Monetization::IsActive()) return false;
    const MonetizationSettings& settings = *Monetization::Settings();
    // After a win the session has already moved on, so this compares the new index. With
    // LevelRequire at 5, an index of 6 is the first to pass. Counts of 0, 2 and 4 pass the
    // remainder test, while 1 and 3 do not.
    return settings.IsShowOnLevelComplete() && settings.LevelRequire() < ActiveSession::Current().DisplayLevelIndex() &&
           state->_levelCompleteCount % kWinsPerInterstitial == 0;
}

}  // namespace

void GameController::ActivateGame() {
    // Later calls during the same level find the flag set, so the countdown and the move counter
    // are not started twice.
    if (!std::exchange(state->isGameActivated, true)) LevelController::OnGameActivated();
}

bool GameController::IsGameActivated() {
    return state->isGameActivated;
}

bool GameController::IsGameFinished() {
    return state->isGameFinished;
}

void GameController::GameComplete() {
    // GameOver sets the same flag, so whichever ending comes first shuts out the other until a
    // revive or the next level.
    if (std::exchange(state->isGameFinished, true)) return;
    ++state->_levelCompleteCount;
    LevelController::HandleGameEnd();
    LevelController::OnGameCompleted();
    PUController::OnLevelEnded();
    AudioController::PlaySound(AudioController::AudioClips().win);

    // The player moves on in the same save that owes the win's pay, so that neither is kept without the other.
    ActiveSession& session = ActiveSession::Current();
    // Read before the session moves on, so that the analytics below name the level that was won: a
    // win at index 4 sets 5 and reports 4.
    const int wonIndex = session.DisplayLevelIndex();
    session.SetLevelIndex(wonIndex + 1);
    if (const GameData* data = GameData::Data()) LevelPayout::Owe(data->defaultReward);
    // Its Save(true) has to follow both the new index and the debt. A save placed between those
    // two steps could write one without the other.
    SetRemaningMoves();
    LevelController::InvokeScenario(LevelScenario::LevelCompleted);
    AnalyticsController::OnLevelComplete("level_complete", LevelStatus(wonIndex));
    GameControllerEvents::SetLevelCompleteCount(GameControllerEvents::LevelCompleteCount() + 1);

    // Must follow SetLevelIndex, because it works out the coming level from the session's index.
    CollectNewFeatures();
    UIController::ShowPage<UIComplete>();
    GameControllerEvents::OnLevelWin.Dispatch();
}

void GameController::GameOver(bool allowRevive, float uiDelay) {
    if (std::exchange(state->isGameFinished, true)) return;
    AdsManager::ClearMainThread();
    state->_levelCompleteCount = 0;
    LevelController::InvokeScenario(LevelScenario::LevelFailed);
    AnalyticsController::OnLevelFailed("level_failed", LevelStatus(ActiveSession::Current().DisplayLevelIndex()));
    LevelController::HandleGameEnd();
    GameControllerEvents::SetLevelCompleteCount(0);
    PUController::OnLevelEnded();
    AudioController::PlaySound(AudioController::AudioClips().lose);

    // Settled now and captured by value, so the page that opens after the delay does not look at
    // isRevived again.
    const bool showRevive = allowRevive && !state->isRevived;
    Tween::DelayedCall(UIController::Current().Get(), uiDelay, [showRevive] { UIGameOver::Show(showRevive); });
}

void GameController::Revive(int seconds) {
    // The seconds count only on a level with a countdown. Without one nothing is added, but the
    // level still reopens.
    ReviveWith(LevelController::OnRevived, seconds);
}

void GameController::ReviveMoves(int move) {
    ReviveWith(LevelController::OnRevivedMoves, move);
}

void GameController::Replay(SimpleCallback onReplayCallback) {
    // Runs before lives are checked, so the saved progress is gone even if the player then refuses
    // the refill.
    SetRemaningMoves();
    if (LivesSystem::Lives() > 0 || LivesSystem::InfiniteMode()) {
        if (onReplayCallback) onReplayCallback();
        LivesSystem::UnlockLife(true);
        CoverThen(LoadGameGameScene);
    } else {
        // The callback travels with the panel's answer and runs only if a life is received.
        UIAddLivesPanel::Show(std::bind_front(ReplayWithRefill, std::move(onReplayCallback)));
    }
    // Sent on both paths. The move numbers are still those of the attempt being left, since
    // SetRemaningMoves clears the save and not the live counter.
    AnalyticsController::OnLevelReplay("level_replay", LevelStatus(ActiveSession::Current().DisplayLevelIndex()));
}

void GameController::LoadMenu() {
    // The life and the save are dealt with behind this first cover. LoadMainScene then asks for a
    // second one, with the loading animation.
    CoverThen([] {
        LivesSystem::UnlockLife(true);
        SaveController::Save(true);
        LoadMainScene();
    });
}

void GameController::LoadMenu(const SimpleCallback& unloadCallback) {
    SetRemaningMoves();
    LoadGameMenuScene();
    if (unloadCallback) unloadCallback();
}

void GameController::LoadGameGameScene() {
    LeaveFor(GameConsts::SCENE_GAME);
}

void GameController::LoadGameMenuScene() {
    LeaveFor(GameConsts::SCENE_MENU);
}

void GameController::Unload(SimpleCallback onUnloaded, bool /*isGameScene*/) {
    // Needed here too, because a level can be left without being won or lost.
    PUController::OnLevelEnded();
    SaveController::Save();
    if (!IsInterstitialDue()) return onUnloaded();
    state->_levelCompleteCount = 0;
    // The ad's result is ignored, so the change of scene goes ahead whenever the ad calls back,
    // whatever it reports.
    AdsManager::ShowInterstitial([onUnloaded](bool) { onUnloaded(); }, "level_complete_Interstitial_ads");
}

void GameController::SetRemaningMoves() {
    const ActiveSession& session = ActiveSession::Current();
    session.Save().ResetProgress(session.Board());
    SaveController::Save(true);
}

void GameController::CollectNewFeatures() {
    // Indexes count from 0 and required levels from 1. After a win at index 4 the session is at 5,
    // so the coming level is number 6.
    const int comingLevel = ActiveSession::Current().DisplayLevelIndex() + 1;
    for (const Ref<PUBehavior>& powerUp : PUController::ActivePowerUps()) {
        const PUSettings& settings = powerUp->Settings();
        // The level must match exactly: a power-up that requires level 7 is passed over when the
        // coming level is 6 or 8.
        if (!powerUp->IsActive() || settings.IsUnlocked() || settings.RequiredLevel() != comingLevel) continue;
        FeatureAnnouncementPopup::RegisterFeature(settings.AnnouncementPopupData());
    }
}

int GameController::LevelCompleteCount() {
    return state->_levelCompleteCount;
}

void GameController::SetLevelCompleteCount(int count) {
    state->_levelCompleteCount = count;
}

void GameController::OnCreate() {
    const GameData* gameData = GameData::Required();
    // The grid goes first because LevelController::Init loads the level at once and starts it on
    // the grid. If the game data is missing, Init is handed null, logs that and loads nothing.
    GetComponent<GridManager>()->Init();
    GetComponent<LevelController>()->Init(gameData ? gameData->levelDatabase.get() : nullptr, GameConstrain);
    CallAfter(kLevelLoadedDelay, [this] { OnLevelLoaded(); });
    AdsManager::EnableBanner();
}

void GameController::OnEnable() {
    RaycastController::OnObjectTouched.Add(this, &GameController::OnObjectTouched);
}

void GameController::OnDisable() {
    RaycastController::OnObjectTouched.Remove(this, &GameController::OnObjectTouched);
}

void GameController::OnDestroy() {
    // The time scale is not tied to this scene, so a level that changed it would otherwise pass it
    // on to the next one.
    Time::SetScale(1);
}

void GameController::OnLevelLoaded() {
    if (CameraCtrl) CameraCtrl->SetUp();
    uiController->Init();
    GetComponent<ParticlesController>()->Init();
    GetComponent<FloatingTextController>()->Init();
    RaycastController::Init();
    GetComponent<PUController>()->Init();
    GetComponent<PUController>()->InitBehaviors();
    GetComponent<TutorialController>()->Init();

    uiController->InitPages();
    moveSystem->Init();
    moveSystem->SetConstrain(GameConstrain);
    // The counter was filled during OnCreate, before moveSystem was initialised, so it is handed
    // the count here. On a level resumed with 4 of 10 moves left, that is 4.
    if (const GameplayMove* moves = LevelController::GameplayMove()) moveSystem->OnMoveAdded(moves->CurrentMove());

    // Up to this point the flags still hold the previous level's values. They must be reset before
    // the page is shown and OnGameStartd tells listeners that play can begin.
    state->isGameActivated = false;
    state->isGameFinished = false;
    state->isRevived = false;

    UIController::ShowPage<UIGame>();
    PUController::OnLevelLoaded(ActiveSession::Current().DisplayLevelIndex());
    OnGameStartd();
}

void GameController::OnObjectTouched() {
    ActivateGame();
    // One touch is enough, so the listener takes itself off. OnEnable puts it back.
    RaycastController::OnObjectTouched.Remove(this, &GameController::OnObjectTouched);
}

}  // namespace Varnholt
