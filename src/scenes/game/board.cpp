// The camera, the board, its input and its feedback, and the move display.
#include "scenes/game/board.h"

#include "core/events/game_controller_events.h"
#include "engine/app/settings.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/layout/layout_group.h"
#include "game/board/grid_manager.h"
#include "game/camera/camera_shake.h"
#include "game/camera/zoom_controller.h"
#include "game/feedback/arrow_move_indicator_extension.h"
#include "game/feedback/combo_feedback_extension.h"
#include "game/feedback/move_system.h"
#include "game/input/input_controller.h"
#include "game/input/raycast_controller.h"
#include "game/waves/transform_wave_animation.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

constexpr int kStarCount = 3;
constexpr Vec2 kStarSize{94, 94};
constexpr float kStarGap = 8;
// Three stars with a gap after each, less the last gap: 3 * (94 + 8) - 8 = 298.
constexpr float kStarRowWidth = kStarCount * (kStarSize.x + kStarGap) - kStarGap;

Ref<Camera> BuildCamera() {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetTag("MainCamera");
    const auto camera = object.AddComponent<Camera>();
    camera->SetBackgroundGradient(kit::kSkyTop, kit::kSkyBottom);
    object.AddComponent<CameraShake>();
    return camera;
}

// The sky again, between the board and the top of the HUD: a zoomed board fades out under the title and the stars.
void BuildHudVeil() {
    constexpr float kSolidHeight = 270;
    constexpr float kFadeHeight = 60;
    constexpr Color kHem = Lerp(kit::kSkyTop, kit::kSkyBottom, 0.14f);  // the sky's own colour that far down
    SceneObject& canvas = kit::RootCanvas("HUD Veil", -1);
    kit::Shape(canvas, "Solid", kit::TopBand(kSolidHeight), kit::kSkyTop, 0)->SetBottomColor(kHem);

    kit::Place below = kit::TopBand(kFadeHeight);
    // The fade starts at 268, just inside the solid part that ends at 270, and runs out at 328.
    below.position.y -= kSolidHeight - 2;  // overlaps, so that no seam shows
    // Fades to the same colour at zero alpha, so that only the opacity changes on the way down.
    kit::Shape(canvas, "Fade", below, kHem, 0)->SetBottomColor(kHem.WithAlpha(0));
}

Ref<SceneObject> BuildGridDot(SceneObject* parent) {
    SceneObject& dot = SceneObject::Create("GridDot", parent);
    dot.AddComponent<SpriteRenderer>()->SetSprite(Sprite("board/dot"));
    return dot;
}

Ref<GridManager> BuildGrid(SceneObject& controller, Ref<Camera> camera) {
    const auto board = controller.AddComponent<GridManager>();
    // Fills the tunable part of the board from the settings; the references below are wired in
    // code.
    Settings::ReadInto<BoardSettings>("board", *board);
    board->mainCamera = camera;
    // A root object of its own, so the grid can move without the controller's object.
    board->gridRoot = SceneObject::Create("Grid");
    // The function itself is handed over, not a dot, so the grid can make as many as it needs.
    board->gridDotTemplate = BuildGridDot;
    board->_transformWaveAnimation = controller.AddComponent<TransformWaveAnimation>();
    board->_transformWaveAnimation->PositiveSound = AudioClip("board_wave");
    return board;
}

void BuildInput(SceneObject& controller) {
    auto& actions = controller.AddComponent<InputController>()->inputActions.actions;
    // The names come from the controller's own constants, so the actions made here match the ones
    // it knows.
    for (const std::string_view name : {InputController::kPointAction, InputController::kClickAction}) {
        actions.push_back(std::make_shared<InputAction>(std::string(name)));
    }
    controller.AddComponent<RaycastController>();
}

// Counting starts at 1: the stem "move_" with a count of 5 gives "move_1" to "move_5". A count of
// zero gives an empty list.
std::vector<AudioClip> NumberedClips(const std::string& stem, int count) {
    std::vector<AudioClip> clips;
    for (int number = 1; number <= count; ++number) clips.emplace_back(stem + std::to_string(number));
    return clips;
}

void BuildMoveFeedback() {
    SceneObject& feedback = SceneObject::Create("Move Feedback");
    feedback.AddComponent<ArrowMoveIndicatorExtension>()->moveSounds = NumberedClips("move_", 5);
    feedback.AddComponent<ComboFeedbackExtension>()->comboSounds = NumberedClips("combo_", 8);
}

// The stars close up to the left, so the empty sockets are on the right whichever star was taken.
std::vector<Ref<SceneObject>> BuildStarRow(SceneObject& parent, std::string name, Color color) {
    SceneObject& row = kit::Row(parent, std::move(name), kit::Sized({kStarRowWidth, kStarSize.y}), kStarGap);
    // The row keeps the width of three stars however many are active, so two stars stand over the
    // first two sockets.
    row.GetComponent<LayoutGroup>()->SetAlignment(ChildAlignment::Left);
    std::vector<Ref<SceneObject>> stars;
    for (int count = 0; count < kStarCount; ++count) {
        stars.push_back(kit::Picture(row, "star", kit::Sized(kStarSize), color)->Object());
    }
    return stars;
}

void JoltOnWrongTaps(SceneObject& display) {
    GameControllerEvents::OnWrongObjectClicked.AddListener(&display, [&display](bool) {
        // Ends the punch that may still be running before a new one starts, so that quick wrong
        // taps don't pile up on the scale.
        motion::Kill(display, true);
        // Unscaled, so the jolt plays at the same speed when the game's time is slowed or stopped.
        motion::Punch(display, motion::Channel::Scale, Vec3(0.25f), 0.4f).SetUnscaled();
    });
}

}  // namespace

BoardParts BuildBoard(SceneObject& controller) {
    // The camera comes first because the grid takes a reference to it.
    const Ref<Camera> camera = BuildCamera();
    const Ref<GridManager> board = BuildGrid(controller, camera);
    BuildInput(controller);
    BuildMoveFeedback();
    BuildHudVeil();

    const auto zoom = SceneObject::Create("Zoom").AddComponent<ZoomController>();
    Settings::ReadInto<ZoomSettings>("zoom", *zoom);
    // The caller passes these on: the grid manager goes to the level controller and the zoom to
    // the game controller.
    return {board, zoom, camera};
}

Ref<MoveSystem> BuildMoveDisplay(SceneObject& hud) {
    // As wide as the star row, with its centre 240 below the top of the HUD.
    SceneObject& display = kit::Node(hud, "Moves", kit::Top({0, -240}, {kStarRowWidth, 140}));
    const auto moves = display.AddComponent<MoveSystem>();

    moves->StarContainer = kit::Node(display, "Stars");
    // Built before the gold row so that it lies beneath. Its stars aren't kept, since the sockets
    // stay as they are while the gold ones come and go.
    BuildStarRow(*moves->StarContainer, "Sockets", kit::kShade);
    moves->Stars = BuildStarRow(*moves->StarContainer, "Left", kit::kGold);
    // The gold stars start hidden one by one, apart from their container, so showing the container
    // alone brings up empty sockets.
    for (const Ref<SceneObject>& star : moves->Stars) star->SetActive(false);
    // Fills the same area as the stars, which works because the container starts inactive and the
    // text empty.
    moves->MoveText = kit::Paragraph(display, "", kit::Fill(), 52, Color::White);

    moves->StarContainer->SetActive(false);
    // The jolt is on the display, the parent of both the stars and the text, so it works whichever
    // of them is in use.
    JoltOnWrongTaps(display);
    return moves;
}

}  // namespace Varnholt
