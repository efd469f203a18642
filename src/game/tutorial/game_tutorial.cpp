// Taking turns on the screen, stepping aside, and hearing of taps.
#include "game/tutorial/game_tutorial.h"

#include <algorithm>
#include <limits>

#include "core/save/save_controller.h"
#include "core/startup/damaged_save_notice.h"
#include "core/startup/loading_graphics.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/board/grid_manager.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/input/raycast_controller.h"
#include "game/screens/ui_game.h"
#include "game/tutorial/tutorial_canvas_controller.h"
#include "presentation/ui/ui_controller.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt {
namespace {

constexpr int kLineSize = 42;         // a short line fits on one row
constexpr float kLineClearance = 16;  // canvas units between a line and the board

struct State {
    Ref<GameTutorial> shown;
    double nextAt = 0;                 // unscaled time
    bool isLoadingScreenGone = false;  // it is shown once, at start-up
};
Static<State> state;

MessageBox* LineBox() {
    const Ref<UIGame> page = UIController::Current() ? UIController::GetPage<UIGame>() : nullptr;
    return page && page->MessageBox().rectTransform ? &page->MessageBox() : nullptr;
}

// The board's cells on the screen, in pixels from the bottom left.
std::optional<Rect> BoardOnScreen() {
    const Ref<GridManager> board = GridManager::Instance();
    if (!board || !board->mainCamera) return std::nullopt;
    const Bounds cells = board->GetGridWorldBounds();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec3& corner :
         {cells.Min(), cells.Max(), Vec3(cells.Min().x, cells.Max().y, 0), Vec3(cells.Max().x, cells.Min().y, 0)}) {
        const Vec2 point(board->mainCamera->WorldToScreenPoint(corner));
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromCorners(min, max);
}

// A line stands at its height in the middle of the screen, or at that height beside the board, or just above the
// board, whichever is first clear of the board and on the screen; where none is, just above the board as far as the
// screen allows. The board's real extent, not the room that the camera keeps for the HUD, decides, since a wide
// board leaves more.
void PlaceClearOfBoard(SceneObject& box, float bottomOnScreen) {
    // The box may be in the middle of its bounce.
    const Vec3 scale = box.LocalScale();
    const Vec2 size = box.WorldRect().size / Vec2(std::max(scale.x, 0.01f), std::max(scale.y, 0.01f));
    const Vec2 corner = Vec2(box.Position()) - size * box.Pivot();
    const Vec2 screen = Screen::Size();
    const float middle = (screen.x - size.x) / 2;
    Vec2 place(middle, bottomOnScreen);
    if (const std::optional<Rect> board = BoardOnScreen()) {
        const float margin = kLineClearance * size.y / std::max(box.Size().y, 1.f);
        const Rect kept = Rect::FromCorners(board->Min() - margin, board->Max() + margin);
        const Vec2 candidates[] = {
            place,
            {kept.Max().x, bottomOnScreen},
            {kept.Min().x - size.x, bottomOnScreen},
            {middle, kept.Max().y},
        };
        const auto isClear = [&](Vec2 at) {
            const Rect rect{at, size};
            return !rect.Overlaps(kept) && rect.Min().x >= 0 && rect.Max().x <= screen.x && rect.Max().y <= screen.y;
        };
        const auto* clear = std::ranges::find_if(candidates, isClear);
        place = clear != std::end(candidates) ? *clear : Vec2(middle, std::min(kept.Max().y, screen.y - size.y));
    }
    box.SetPosition(box.Position() + Vec3(place - corner, 0));
}

float BottomOnScreen(const SceneObject& box) {
    const float height = box.WorldRect().size.y / std::max(box.LocalScale().y, 0.01f);
    return box.Position().y - height * box.Pivot().y;
}

}  // namespace

bool IsPlayCovered() {
    if (!state->isLoadingScreenGone) {
        if (Scenes::FindFirst<LoadingGraphics>()) return true;
        state->isLoadingScreenGone = true;
    }
    if (DamagedSaveNotice::IsShown()) return true;
    const Ref<UIPanelManager> panels = UIPanelManager::Instance();
    if (panels && panels->IsPanelOpened()) return true;
    const Ref<UIController> pages = UIController::Current();
    if (!pages || !UIController::IsDisplayed<UIGame>() || !LevelController::IsLevelLoaded() ||
        GameController::IsGameFinished()) {
        return true;
    }
    return std::ranges::any_of(pages->Pages(), [](const Ref<UIPage>& page) {
        return page && page->IsPageDisplayed() && !dynamic_cast<const UIGame*>(page.Get());
    });
}

std::string GameTutorial::SaveName(Varnholt::TutorialID id) {
    return "tutorial_" + EnumName(id);
}

bool GameTutorial::IsActive() const {
    return save && save->isActive;
}

bool GameTutorial::IsFinished() const {
    return save && save->isFinished;
}

int GameTutorial::Progress() const {
    return save ? save->progress : 0;
}

void GameTutorial::Init() {
    save = SaveController::GetSaveObject<TutorialBaseSave>(SaveName(tutorialId));
    isInitialised = static_cast<bool>(save);
}

void GameTutorial::StartTutorial() {
    if (!save || save->isFinished || save->isActive) return;
    save->isActive = true;
    SaveController::MarkAsSaveIsRequired();
}

void GameTutorial::FinishTutorial() {
    if (save && !save->isFinished) {
        save->isActive = false;
        save->isFinished = true;
        SaveController::MarkAsSaveIsRequired();
    }
    Release();
}

void GameTutorial::Unload() {
    Release();
}

Ref<GameTutorial> GameTutorial::Shown() {
    return state->shown;
}

std::optional<Vec2> GameTutorial::PointerOnScreen() const {
    return isShown ? pointer : std::nullopt;
}

void GameTutorial::SetProgress(int progress) {
    save->progress = progress;
    SaveController::MarkAsSaveIsRequired();
}

void GameTutorial::StepAside() {
    Release();
}

void GameTutorial::ShowLineOnDarkLayer(std::string_view text) {
    ShowLine(text);
    MessageBox* box = LineBox();
    if (box) TutorialCanvasController::ActivateTutorialCanvas(box->RectTransform(), false, true);
}

void GameTutorial::ShowLineOnDarkLayerAt(std::string_view text, float bottomOnScreen) {
    ShowLineOnDarkLayer(text);
    if (MessageBox* box = LineBox()) PlaceClearOfBoard(box->RectTransform(), bottomOnScreen);
}

void GameTutorial::ShowLine(std::string_view text) {
    line = text;
    MessageBox* box = LineBox();
    if (!box) return;
    box->Activate(text, kLineSize);
    PlaceClearOfBoard(box->RectTransform(), BottomOnScreen(box->RectTransform()));
}

void GameTutorial::PointAt(Vec2 screenPoint, std::string_view animation) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    pointer = screenPoint;
    TutorialCanvasController::ActivatePointer(camera->ScreenToWorldPoint({screenPoint, 0}), animation);
}

bool GameTutorial::HasLevelRunFor(float seconds) const {
    return levelStartedAt >= 0 && Time::UnscaledNow() - levelStartedAt >= seconds;
}

void GameTutorial::OnCreate() {
    RaycastController::OnObjectTouched.Add(this, &GameTutorial::OnBoardTouched);
    GameController::OnGameStartd.Add(this, [this] { levelStartedAt = Time::UnscaledNow(); });
}

void GameTutorial::OnUpdate() {
    if (!isInitialised || IsFinished()) return;
    if (state->shown.Get() == this) return Watch();
    if (state->shown || Time::UnscaledNow() < state->nextAt || !IsDue() || IsPlayCovered()) return;

    state->shown = this;
    StartTutorial();
    Watch();
}

// A tap is judged on the frame after its release, when whatever it reached has answered it, even by opening a
// screen.
void GameTutorial::Watch() {
    if (std::exchange(isReleased, false)) {
        OnTapped(boardTouchFrame == pressFrame);
        if (state->shown.Get() != this) return;
    }
    if (isShown) TrackTap();
    if (IsPlayCovered()) {
        if (isShown) Hide();
        return;
    }
    if (!isShown) {
        isShown = true;
        isPressed = isReleased = false;
        pointer.reset();
        return Present();
    }
    Follow();
}

void GameTutorial::TrackTap() {
    if (Input::WasPressed()) {
        isPressed = true;
        pressFrame = Time::FrameCount();
    } else if (Input::WasReleased() && std::exchange(isPressed, false)) {
        isReleased = true;
    }
}

void GameTutorial::Hide() {
    isShown = false;
    pointer.reset();
    if (TutorialCanvasController::IsReady()) TutorialCanvasController::ResetTutorialCanvas();
    if (MessageBox* box = LineBox()) box->Disable();
}

void GameTutorial::Release() {
    if (isShown) Hide();
    line.clear();
    if (state->shown.Get() != this) return;
    state->shown = nullptr;
    state->nextAt = Time::UnscaledNow() + kSecondsBetween;
}

void GameTutorial::OnBoardTouched() {
    boardTouchFrame = Time::FrameCount();
}

}  // namespace Varnholt
