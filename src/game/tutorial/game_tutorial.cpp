// Taking turns on the screen, stepping aside, and hearing of taps.
#include "game/tutorial/game_tutorial.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/save/save_controller.h"
#include "core/startup/damaged_save_notice.h"
#include "core/startup/loading_graphics.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_area.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/arrow/arrow.h"
#include "game/board/coordinate_converter.h"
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
constexpr float kLineClearance = 16;  // canvas units between a line and what it keeps clear of
// Where there is no room for a line, it tries narrower shares of its width, in more rows.
constexpr float kWidthShares[] = {1, 0.8f, 0.64f, 0.5f, 0.4f, 0.32f};

struct State {
    Ref<GameTutorial> shown;
    double nextAt = 0;                 // unscaled time
    bool isLoadingScreenGone = false;  // it is shown once, at start-up
    // The line's box as the page built it, which a line that had to shrink or narrow goes back to.
    Ref<SceneObject> sizedBox;
    Vec2 homeSize;
    Vec2 textPadding;  // the box's size beyond its text's
};
Static<State> state;

Ref<UIGame> Page() {
    return UIController::Current() ? UIController::GetPage<UIGame>() : nullptr;
}

MessageBox* LineBox() {
    const Ref<UIGame> page = Page();
    return page && page->MessageBox().rectTransform ? &page->MessageBox() : nullptr;
}

Rect Around(const Rect& rect, float margin) {
    return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

// That part of the world on the screen, in pixels from the bottom left.
Rect OnScreen(const Camera& camera, Vec3 min, Vec3 max) {
    Rect rect{Vec2(camera.WorldToScreenPoint(min)), Vec2(0)};
    for (const Vec3& corner : {max, Vec3(min.x, max.y, min.z), Vec3(max.x, min.y, min.z)}) {
        rect = Union(rect, {Vec2(camera.WorldToScreenPoint(corner)), Vec2(0)});
    }
    return rect;
}

// How much of the board a line keeps clear of: all of it, or just its arrows, or (where nothing else leaves room for
// it) none of it.
enum class BoardKept { Whole, Arrows, None };

void AddBoard(std::vector<Rect>& rects, BoardKept kept) {
    const Ref<GridManager> board = GridManager::Instance();
    if (kept == BoardKept::None || !board || !board->mainCamera) return;
    const Camera& camera = *board->mainCamera;
    if (kept == BoardKept::Whole) {
        const Bounds cells = board->GetGridWorldBounds();
        rects.push_back(OnScreen(camera, cells.Min(), cells.Max()));
        return;
    }
    // As they are drawn, head and body, stretch by stretch: a line is much thinner than its cells, and a bend's
    // box would hold much that is free.
    for (const Ref<Arrow>& arrow : board->GetAllArrows()) {
        std::ranges::copy(DrawnParts(arrow->Object()), std::back_inserter(rects));
    }
}

// What a line keeps clear of, in pixels from the bottom left, each with the margin around it; between the arrows,
// which are measured to their drawn edges, half of it.
std::vector<Rect> InTheWay(BoardKept kept, float margin) {
    std::vector<Rect> rects;
    if (const Ref<UIGame> page = Page()) {
        for (const Ref<SceneObject>& readout : page->readouts) {
            if (readout && readout->ActiveInHierarchy()) rects.push_back(readout->WorldRect());
        }
    }
    if (const std::optional<Rect> hand = TutorialCanvasController::PointerArea()) rects.push_back(*hand);
    const size_t board = rects.size();
    AddBoard(rects, kept);
    for (size_t each = 0; each < rects.size(); ++each) {
        rects[each] = Around(rects[each], each >= board && kept == BoardKept::Arrows ? margin / 2 : margin);
    }
    return rects;
}

// The bottom left corner, nearest to `wanted`, where a box of that size is on the screen and overlaps none of the
// rects `inTheWay`, with the margin to the screen's edges, and as few of `leastCovered` as it can. Each column where
// the box may stand is at an edge of one of them, at a side of the screen or at `wanted`.
std::optional<Vec2> NearestClearSpot(Vec2 size, Vec2 wanted, const std::vector<Rect>& inTheWay, float margin,
                                     const std::vector<Rect>& leastCovered) {
    const Vec2 screen = Screen::Size();
    std::vector<float> columns{wanted.x, margin, screen.x - margin - size.x};
    for (const Rect& rect : inTheWay) {
        columns.push_back(rect.Max().x);
        columns.push_back(rect.Min().x - size.x);
    }
    const auto covered = [&leastCovered](const Rect& box) {
        return static_cast<size_t>(
            std::ranges::count_if(leastCovered, [&](const Rect& rect) { return rect.Overlaps(box); }));
    };
    std::optional<Vec2> best;
    std::pair<size_t, float> bestScore{std::numeric_limits<size_t>::max(), 0};
    std::vector<std::pair<float, float>> blocked;
    for (const float x : columns) {
        if (x < margin || x + size.x > screen.x - margin) continue;
        blocked.clear();
        for (const Rect& rect : inTheWay) {
            if (rect.Min().x < x + size.x && rect.Max().x > x) blocked.emplace_back(rect.Min().y, rect.Max().y);
        }
        blocked.emplace_back(screen.y - margin, std::numeric_limits<float>::max());
        std::ranges::sort(blocked);
        float from = margin;
        for (const auto& [low, high] : blocked) {
            if (low - from >= size.y) {
                for (const float y : {std::clamp(wanted.y, from, low - size.y), from, low - size.y}) {
                    const Vec2 spot(x, y);
                    const std::pair score{covered(Rect{spot, size}), Distance(spot, wanted)};
                    if (score < bestScore) {
                        bestScore = score;
                        best = spot;
                    }
                }
            }
            from = std::max(from, high);
        }
    }
    return best;
}

// The box's size, in canvas units, for its text at that share of the line's size and that share of its width.
Vec2 SizeFor(MessageBox& box, float scale, float widthShare) {
    Label& text = *box.MessageText();
    text.SetFontSize(kLineSize * scale);
    const float width = state->homeSize.x * scale * widthShare;
    const float height = text.PreferredHeight(width - state->textPadding.x) + state->textPadding.y;
    return {width, std::max(state->homeSize.y * scale, height)};
}

// A line stands where it is due, in the middle of the screen, unless something that it must leave in sight is in
// the way: the board, the HUD's controls and readouts, the power-up bar or the lesson's hand. Then it goes to the
// nearest place clear of them, a little smaller where it must, as far as the game's smallest text, and then narrower
// in more rows: first outside the board, then between its arrows as they are drawn. A board that leaves no such
// room anywhere is drawn a little smaller until it does; where even that is not enough, the line lies over as few of
// its arrows as it can.
void PlaceLine(MessageBox& box, float wantedBottom) {
    SceneObject& object = box.RectTransform();
    if (state->sizedBox.Get() != &object) {
        state->sizedBox = object;
        state->homeSize = object.Size();
        state->textPadding = object.Size() - box.MessageText()->Object().Size();
    }
    // The box may be in the middle of its bounce.
    const Vec3 bounce = object.LocalScale();
    const float unit = object.WorldRect().size.y / std::max(bounce.y, 0.01f) / std::max(object.Size().y, 1.f);
    const float smallest = box.smallestFontSize > 0 ? std::min(box.smallestFontSize / kLineSize, 1.f) : 1.f;
    const float scales[] = {1, (1 + smallest) / 2, smallest};
    const Vec2 screen = Screen::Size();

    Vec2 size = state->homeSize;
    std::optional<Vec2> place;
    const float margin = kLineClearance * unit;
    const auto tryAt = [&](const std::vector<Rect>& inTheWay, float scale, float share,
                           const std::vector<Rect>& leastCovered = {}) {
        size = SizeFor(box, scale, share);
        const Vec2 wanted((screen.x - size.x * unit) / 2, wantedBottom);
        place = NearestClearSpot(size * unit, wanted, inTheWay, margin, leastCovered);
        return place.has_value();
    };
    const auto tryBesideTheBoard = [&] {
        for (const BoardKept kept : {BoardKept::Whole, BoardKept::Arrows}) {
            const std::vector<Rect> inTheWay = InTheWay(kept, margin);
            for (const float share : kWidthShares) {
                for (const float scale : scales) {
                    if (tryAt(inTheWay, scale, share)) return true;
                }
            }
        }
        return false;
    };
    // Where that fails, the board draws itself a little smaller for the rest of the level, by as little as it must;
    // where even that leaves no room, it stays as it was.
    const Ref<GridManager> board = GridManager::Instance();
    if (!tryBesideTheBoard() && board) {
        const float roomBefore = board->RoomForLine();
        for (float room = roomBefore + kLineClearance / 2; !place && board->SetRoomForLine(room);
             room += kLineClearance / 2) {
            tryBesideTheBoard();
        }
        if (!place) board->SetRoomForLine(roomBefore);
    }
    // Over as little of the arrows as it can, small and wide, but never over the HUD, the bar or the hand.
    std::vector<Rect> arrows;
    if (!place) AddBoard(arrows, BoardKept::Arrows);
    if (!place && !tryAt(InTheWay(BoardKept::None, margin), smallest, 1, arrows)) {
        place = Vec2((screen.x - size.x * unit) / 2, std::min(wantedBottom, screen.y - size.y * unit));
    }
    object.SetSize(size);
    const Vec2 corner = Vec2(object.Position()) - size * unit * object.Pivot();
    object.SetPosition(object.Position() + Vec3(*place - corner, 0));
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
    lineBottom = bottomOnScreen;
    if (MessageBox* box = LineBox()) PlaceLine(*box, lineBottom);
}

void GameTutorial::ShowLine(std::string_view text) {
    line = text;
    MessageBox* box = LineBox();
    if (!box) return;
    box->Activate(text, kLineSize);
    lineBottom = BottomOnScreen(box->RectTransform());
    PlaceLine(*box, lineBottom);
}

// The line makes room for the hand.
void GameTutorial::PointAt(Vec2 screenPoint, std::string_view animation) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    pointer = screenPoint;
    TutorialCanvasController::ActivatePointer(camera->ScreenToWorldPoint({screenPoint, 0}), animation);
    MessageBox* box = LineBox();
    if (!line.empty() && box && box->RectTransform().ActiveInHierarchy()) PlaceLine(*box, lineBottom);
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
    if (MessageBox* box = LineBox()) {
        box->Disable();
        if (state->sizedBox.Get() == &box->RectTransform()) box->RectTransform().SetSize(state->homeSize);
    }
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
