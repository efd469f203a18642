// What a designer tunes on the board. Times are seconds and lengths are cells.
#pragma once

#include "engine/base/color.h"
#include "engine/motion/ease.h"
#include "engine/render/sprite.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt {

enum class CameraMode { Orthographic2D, Perspective3D };
BOOST_DESCRIBE_ENUM(CameraMode, Orthographic2D, Perspective3D)

// A dot pops when its cell is vacated. A number that is not above 0, or a colour that is all 0, means its default.
struct GridDotSettings {
    Color gridDotColor{0.3f, 0.3f, 0.3f, 1};
    Color highlightColor{1, 235 / 255.f, 4 / 255.f, 1};
    float highlightScale = 1.5f;
    float normalScale = 1;
    float scaleUpDuration = 0.2f;
    float scaleDownDuration = 0.2f;
    float delayBetweenDots = 0.08f;
    motion::Ease scaleUpEase = motion::Ease::OutQuad;
    motion::Ease scaleDownEase = motion::Ease::InQuad;

    // What the dots turn into when the level is cleared.
    Sprite StarSprite;
    Color starColor = Color::White;
};
BOOST_DESCRIBE_STRUCT(GridDotSettings, (),
                      (gridDotColor, highlightColor, highlightScale, normalScale, scaleUpDuration, scaleDownDuration,
                       delayBetweenDots, scaleUpEase, scaleDownEase, StarSprite, starColor))

struct CameraFitSettings {
    CameraMode cameraMode = CameraMode::Orthographic2D;
    float cameraPadding = 1;   // added to the board's width and height
    float minCellsAcross = 0;  // a smaller board is not blown up to fill the screen
    float hudMargin = 0;       // canvas units kept free above and below the board
};
BOOST_DESCRIBE_STRUCT(CameraFitSettings, (), (cameraMode, cameraPadding, minCellsAcross, hudMargin))

struct BoardSettings : GridDotSettings, CameraFitSettings {
    Sprite arrowHeadSprite;
    float introAnimSpeed = 0.04f;  // for each cell of an arrow that draws itself in
};
BOOST_DESCRIBE_STRUCT(BoardSettings, (GridDotSettings, CameraFitSettings), (arrowHeadSprite, introAnimSpeed))

}  // namespace Varnholt
