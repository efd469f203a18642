// Waves over dots, and the cube blocks.
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "game/cubes/cube_block.h"
#include "game/cubes/cube_row_manager.h"
#include "game/level/level_data.h"
#include "game/waves/grid_wave_animation.h"
#include "game/waves/transform_wave_animation.h"
#include "game/waves/wave_animation_utility_3d.h"
#include "support/test_app.h"

namespace {

using namespace Varnholt;

// Every template in these tests is this one builder, for dots, UI grid pieces and cubes alike. The
// CanvasGroup is there because fading waves are checked through its alpha.
Ref<SceneObject> BuildPiece(SceneObject* parent) {
    SceneObject& piece = SceneObject::Create("Piece", parent);
    piece.AddComponent<CanvasGroup>();
    return piece;
}

class WaveTest : public testing::Test {
protected:
    WaveTest() {
        wave->dotTemplate = BuildPiece;
        wave->GenerateGridDots(3, 4);
        WaveAnimationUtility3D::OnComplete.Add([this] { ++completions; });
    }

    // Dots lie row by row, four to a row: (2, 1) is dots[1 * 4 + 2], the seventh.
    float ScaleAt(int x, int y) const { return wave->dots[y * 4 + x]->LocalScale().x; }

    test::TestApp app;
    Ref<TransformWaveAnimation> wave = SceneObject::Create("Wave").AddComponent<TransformWaveAnimation>();
    int completions = 0;
};

TEST_F(WaveTest, TheRippleSpreadsInSquareRingsAndEndsWithTheFarthestDot) {
    // Counted in square rings from the corner at x = 3, (2, 1) and (3, 1) both stand one ring out
    // and so shrink together, while (1, 2) is two rings out and has not begun.
    wave->PlayAnimation(StartPoint::TopRight, wave->dots, 3, 4);
    EXPECT_EQ(wave->GetOrigin(StartPoint::Center), GridCell(1, 1));
    app.Wait(0.2 + 0.14);
    EXPECT_NEAR(ScaleAt(2, 1), 0.5f, 0.02);
    EXPECT_EQ(ScaleAt(2, 1), ScaleAt(3, 1));
    EXPECT_EQ(ScaleAt(1, 2), 1);
    app.Wait(0.55);
    EXPECT_EQ(completions, 0);
    app.Wait(0.1);
    EXPECT_EQ(completions, 1);
    for (const auto& dot : wave->dots) EXPECT_EQ(dot->LocalScale(), Vec3(1));
}

TEST_F(WaveTest, RadialWavesEndOnceAndSkipWhatIsGone) {
    // The list keeps its reference to the destroyed dot, so each wave below has to pass over a
    // dead entry.
    wave->dots[1]->DestroyNow();
    WaveAnimationUtility3D::PlayRadialWave(wave->dots, Vec3(0), RadialWaveType::Ripple);
    // Neither the ripple nor a wave over an empty list reports completion, so the count stays at
    // zero.
    WaveAnimationUtility3D::PlayRadialWave({}, Vec3(0), RadialWaveType::GridWave);
    app.Wait(2);
    EXPECT_EQ(completions, 0);

    WaveAnimationUtility3D::PlayRadialWave(wave->dots, Vec3(0), RadialWaveType::GridWave);
    app.Wait(0.125);
    EXPECT_NEAR(ScaleAt(0, 0), 1.3f, 0.02);
    app.Wait(1.2);
    EXPECT_EQ(completions, 1);

    WaveAnimationUtility3D::PlayRadialWave(wave->dots, Vec3(0), RadialWaveType::ScaleFade);
    app.Wait(1);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(ScaleAt(0, 0), 1);
    EXPECT_FLOAT_EQ(ScaleAt(3, 2), 0.4f);
    EXPECT_EQ(wave->dots.front()->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(wave->dots.back()->GetComponent<CanvasGroup>()->Alpha(), 0);
}

TEST_F(WaveTest, AUiGridGrowsInFromTheChosenCorner) {
    const auto grid = SceneObject::Create("Grid").AddComponent<GridWaveAnimation>();
    grid->dotTemplate = BuildPiece;
    grid->rows = grid->columns = 2;
    grid->CreateGrid();
    // The last dot of the list is full-sized while the first, diagonally across the grid, is still
    // at zero.
    grid->PlayAnimation(StartPoint::BottomRight);
    app.Wait(0.5);
    EXPECT_EQ(grid->dots.back()->LocalScale(), Vec3(1));
    EXPECT_EQ(grid->dots.front()->LocalScale(), Vec3(0));
    app.Wait(1.3);
    EXPECT_EQ(grid->dots.front()->GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST(CubeRows, BlocksStandSideBySideAndTheLatestOfAColourIsTracked) {
    test::TestApp app;
    const auto cubes = SceneObject::Create("Cubes").AddComponent<CubeRowManager>();
    cubes->cubeTemplate = BuildPiece;
    cubes->GenerateCubesForArrow({.body = {{3, 0}, {4, 0}, {5, 0}}, .colorId = 7});
    cubes->GenerateCubesForArrow({.body = {{0, 1}, {13, 1}}, .colorId = 7});
    // Three columns for the first arrow and ten for the second, though it spans x = 0 to 13, each
    // three cubes deep: 39 in all.
    EXPECT_EQ(cubes->cubeGridParent->ChildCount(), (3 + 10) * 3);
    EXPECT_FALSE(cubes->GetLowestCubeByColorId(8));

    // The first arrow fills columns 0 to 2, so the second starts at column 3, x = -4 + 2.7 = -1.3.
    // The later arrow of the same colour id is the one found.
    const Ref<CubeBlock> lowest = cubes->GetLowestCubeByColorId(7);
    EXPECT_LT(Distance(lowest->Object().Position(), Vec3(-4 + 3 * 0.9f, 6, 0)), 1e-5f);
    lowest->TakeHit(1);
    // The lookup moves on to the next column at once, before the hit cube is destroyed.
    EXPECT_EQ(cubes->GetLowestCubeByColorId(7)->Object().Name(), "Cube_id7_C1_R0");
    app.Wait(0.1);
    EXPECT_FALSE(lowest);

    cubes->ResetGrid();
    cubes->previewInEditor = true;
    cubes->RebuildPreview();
    app.Step();
    // Just the preview's 30 cubes are left, with none of the earlier 39 among them.
    EXPECT_EQ(cubes->cubeGridParent->ChildCount(), 5 * 2 * 3);
}

}  // namespace
