// Functions on numbers, tuples and vectors.
#include <gmock/gmock.h>

#include <climits>

#include "scoped_culture.h"
#include "util/numbers/double_extension.h"
#include "util/numbers/int_extensions.h"
#include "util/numbers/stop_watch.h"
#include "util/numbers/tuple_extensions.h"
#include "util/numbers/vector_extensions.h"

namespace Varnholt::Framework {
namespace {

namespace ints = IntExtensions;
namespace floats = FloatExtension;
namespace doubles = DoubleExtension;
namespace tuples = TupleExtensions;
using std::tuple;
using testing::ElementsAre;
using testing::FloatNear;

TEST(Numbers, SteppingAndSnapping) {
    // The last step is cut short at the target: 9 + 3 would overshoot 10.
    EXPECT_EQ(ints::MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(floats::MoveTowards(10, 0, 3), 7);
    EXPECT_EQ(doubles::MoveTowards(5, 5, 1), 5);
    // 6 and 4 are equally near, and the one listed first wins. The distance from 5 to INT_MIN does
    // not fit in an int, so it has to be computed in a wider type.
    EXPECT_EQ(ints::Closest(5, {6, 4, INT_MIN}), 6);
    EXPECT_EQ(ints::Closest(5, {}), INT_MAX);
    // Down means the largest candidate not above the value, up the smallest not below it. The list
    // need not be sorted.
    EXPECT_EQ(ints::RoundClosestDown(5, {1, 7, 4}), 4);
    EXPECT_EQ(floats::RoundClosestUp(5, {1, 7, 6}), 6);
    // No candidate reaches 8, and -1 reports that; a caller whose list can hold -1 can't tell the
    // two apart.
    EXPECT_EQ(doubles::RoundClosestUp(8, {1, 2}), -1);
    // A half goes to the even neighbour, so 2.5 becomes 2.
    EXPECT_EQ(floats::Round(2.5f), 2);
    EXPECT_EQ(doubles::ClampStep(-7, 2), -8);
    EXPECT_EQ(ints::Step(7, 2.5f), 7);
    EXPECT_EQ(doubles::Step(0.5, 4), 2 / 3.5);
    EXPECT_EQ(floats::Remap(5, 0, 10, 0, 5), 2.5f);
    EXPECT_EQ(ints::Remap(5, 0, 10, 0, 5), 5);
}

TEST(Numbers, Averages) {
    // With an even count the two middle values are averaged: 2 and 3 give 2.5, which the int
    // version cuts to 2.
    EXPECT_EQ(floats::Median({4, 1, 3, 2}), 2.5f);
    EXPECT_EQ(ints::Median({4, 1, 3, 2}), 2);
    // The sum of the two values exceeds the int range, so it must be added up in a wider type.
    EXPECT_EQ(ints::Mean({INT_MAX, INT_MAX}), INT_MAX);
    EXPECT_EQ(ints::Mode({2, 1, 1, 2}), 2);
    // Empty input is treated differently by type: the float version answers 0, the double version
    // throws.
    EXPECT_EQ(floats::Mode({}), 0);
    EXPECT_THROW(doubles::Mode({}), std::invalid_argument);
    EXPECT_THROW(ints::Median({}), std::invalid_argument);
}

TEST(Numbers, IntsAreDefinedAtTheirLimits) {
    // The positive counterpart of INT_MIN does not fit, so the result wraps back to INT_MIN.
    // Likewise 65536 squared is 2 to the 32nd, whose low 32 bits are 0.
    EXPECT_EQ(ints::Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(ints::Square(65536), 0);
    // The result takes the sign of the divisor, where the % operator would give -1.
    EXPECT_EQ(ints::Modulus(-1, 5), 4);
    // A zero divisor returns the value itself, and a divisor of -1 needs care too: INT_MIN % -1 is
    // undefined in C++ and stops the program on some processors.
    EXPECT_EQ(ints::Modulus(7, 0), 7);
    EXPECT_EQ(ints::Modulus(INT_MIN, -1), 0);
    // The common form (a % b + b) % b would overflow here when adding b.
    EXPECT_EQ(ints::Modulus(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(ints::Median({INT_MAX, INT_MAX - 2}), INT_MAX - 1);
    EXPECT_EQ(ints::Step(7, 0), 0);
    // The position wraps at 32: 33 means bit 1, whose value is 2.
    EXPECT_EQ(ints::SetFlag(0, 33, true), 2);
    // The highest of the three bits comes first, the reverse of ConvertInt::ToFlags.
    EXPECT_THAT(ints::UnpackBools(1, 3), ElementsAre(false, false, true));
}

TEST(Numbers, FloatLists) {
    // The shorter list counts as if filled up with zeros.
    EXPECT_THAT(floats::Add({1, 2, 3}, {10}), ElementsAre(11, 2, 3));
    // Packing loses precision. A 1 comes back as about 0.9998, and with three values in one float
    // the tolerance below is wider still.
    EXPECT_THAT(floats::Unpack(FloatArrayExtension::Pack({1, 0}), 2), ElementsAre(FloatNear(0.9998f, 1e-4f), 0));
    EXPECT_THAT(floats::Unpack(FloatArrayExtension::Pack({0.25f, 0.5f, 0.75f}), 3),
                ElementsAre(FloatNear(0.25f, 0.005f), FloatNear(0.5f, 0.005f), FloatNear(0.75f, 0.005f)));
    EXPECT_NEAR(tuples::Pack({1, 0, 0, 0}), 1.6515, 1e-4);
}

TEST(Tuples, Arithmetic) {
    // Integer division cuts toward zero, so -7 / 2 is -3, and a zero divisor gives 0. Modulo
    // matches it, as -3 * 2 - 1 is -7, and leaves the value alone for a zero divisor.
    EXPECT_EQ(tuples::Divide(tuple(7, -7, 7), tuple(2, 2, 0)), tuple(3, -3, 0));
    EXPECT_EQ(tuples::Modulo(tuple(7, -7, 7), tuple(2, 2, 0)), tuple(1, -1, 7));
    EXPECT_EQ(tuples::Divide(tuple(1.f, 3.f), 2), tuple(0.5f, 1.5f));
    // Multiply returns to the tuple's own type, cutting 1.5 to 1, while Scale keeps the fractions.
    EXPECT_EQ(tuples::Multiply(tuple(3, -3), 0.5f), tuple(1, -1));
    EXPECT_EQ(tuples::Scale(tuple(3, -3), 0.5f), tuple(1.5f, -1.5f));
    EXPECT_EQ(tuples::Negate(tuples::SetValue(tuple(1.f, 2.f), 3)), tuple(-3, -3));
    EXPECT_EQ(tuples::Clamp(tuple(5, -1, 2), {0, 0, 0}, {3, 3, 3}), tuple(3, 0, 2));
    // Each component has its own limit: 0 may move by 9 but stops at 5, and 9 moves by 1 to 8.
    EXPECT_EQ(tuples::MoveTowards(tuple(0, 9), {5, 5}, {9, 1}), tuple(5, 8));
    EXPECT_FALSE(tuples::Within(tuple(1, 4), {0, 0}, {3, 3}));
    EXPECT_EQ(tuples::Cross({1, 0, 0}, {0, 1, 0}), tuple(0, 0, 1));
    EXPECT_EQ(tuples::Subtract(tuple(1, 2), 0.5f), tuple(0.5f, 1.5f));
    EXPECT_TRUE(tuples::Equals(tuples::AddAmount(tuple(INT_MAX, 1), tuple(1, 1)), {INT_MIN, 2}));
    EXPECT_EQ(VectorExtensions::With(Vec2Int(1, 2), 7), Vec2Int(7, 2));
    // An empty argument leaves that component as it was.
    EXPECT_EQ(VectorExtensions::With(Vec3(1, 2, 3), {}, 9), Vec3(1, 9, 3));
}

TEST(Tuples, Lengths) {
    EXPECT_EQ(tuples::Distance(tuple(1.f, 1.f), {4, 5}), 5);
    // Int tuples cut the length to an int: the square root of 2 becomes 1. For the same reason
    // normalizing (3, 4) gives zeros, from 0.6 and 0.8.
    EXPECT_EQ(tuples::Length(tuple(1, 1)), 1);
    // The fast version is an approximation; the exact length is 5.
    EXPECT_NEAR(tuples::LengthFast(tuple(3.f, 4.f)), 5.0078, 1e-4);
    EXPECT_EQ(tuples::DistanceFast(tuple(0, 0), {3, 4}), 5);
    EXPECT_EQ(tuples::Normalize(tuple(3, 4)), tuple(0, 0));
    // A zero vector has no direction and comes back as zeros, not as NaN.
    EXPECT_EQ(tuples::NormalizeFast(tuple(0.f, 0.f)), tuple(0, 0));
    // The factor is limited to 1, so a factor of 2 stops at the target.
    EXPECT_EQ(tuples::Lerp(tuple(0.f, 0.f), {10, 10}, 2), tuple(10, 10));
    EXPECT_EQ(tuples::Lerp(tuple(0, 0), {3, 3}, 0.5f), tuple(1, 1));
}

TEST(StopWatch, KeepsRunningAfterAReading) {
    const ScopedCulture culture("en_US");
    StopWatch::Clock::time_point now;
    // The watch reads its time through this function, which refers to now. The test moves time by
    // hand and needs no waiting; now has to outlive the watch.
    StopWatch watch([&] { return now; });
    watch.Start();
    now += std::chrono::milliseconds(1500);
    EXPECT_EQ(StopWatchExtension::Passed(watch), u"1.5 seconds");
    now += std::chrono::milliseconds(500);
    // The second reading covers both intervals, 1500 + 500 ms, so taking a reading neither stops
    // nor resets the watch.
    EXPECT_EQ(StopWatchExtension::Passed(watch), u"2 seconds");
}

}  // namespace
}  // namespace Varnholt::Framework
