// Where on a grid a wave begins.
#pragma once

#include "engine/base/math.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt {

enum class StartPoint { Center, TopLeft, TopRight, BottomLeft, BottomRight };
BOOST_DESCRIBE_ENUM(StartPoint, Center, TopLeft, TopRight, BottomLeft, BottomRight)

// That point of the box between two corners. With whole numbers the centre is rounded towards 0.
template <class Point>
Point StartPointIn(StartPoint point, Point bottomLeft, Point topRight) {
    switch (point) {
        case StartPoint::TopLeft: return {bottomLeft.x, topRight.y};
        case StartPoint::TopRight: return topRight;
        case StartPoint::BottomLeft: return bottomLeft;
        case StartPoint::BottomRight: return {topRight.x, bottomLeft.y};
        case StartPoint::Center: break;
    }
    return (bottomLeft + topRight) / Point(2);
}

}  // namespace Varnholt
