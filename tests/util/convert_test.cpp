// Conversions between bools, ints, text, untyped values, dates and rotations.
#include <gmock/gmock.h>

#include "scoped_culture.h"
#include "util/convert/convert_bool.h"
#include "util/convert/convert_date_time.h"
#include "util/convert/convert_int.h"
#include "util/convert/convert_object.h"
#include "util/convert/convert_quaternion.h"
#include "util/convert/convert_string.h"

namespace Varnholt::Framework {
namespace {

using testing::ElementsAre;

// Both equals Read and Write combined, so a result of 3 has a name of its own.
enum class Access { Read = 1, Write = 2, Both = 3 };
BOOST_DESCRIBE_ENUM(Access, Read, Write, Both)

TEST(ConvertInt, BitsAndText) {
    // Small values are padded to six digits; a negative one shows all eight digits of its two's
    // complement form.
    EXPECT_EQ(ConvertInt::ToHex(255), u"0000FF");
    EXPECT_EQ(ConvertInt::ToHex(-1), u"FFFFFFFF");
    // The lowest byte comes first.
    EXPECT_THAT(ConvertInt::ToBytes(0x01020304), ElementsAre(4, 3, 2, 1));
    // The lowest bit comes first and the list ends at the highest set bit: 6 is 110 in binary,
    // which reads false, true, true. A negative number without a given length yields an empty
    // list.
    EXPECT_THAT(ConvertInt::ToFlags(6), ElementsAre(false, true, true));
    EXPECT_THAT(ConvertInt::ToFlags(-6), ElementsAre());
    EXPECT_EQ(ConvertInt::ToFlags(INT32_MAX), std::vector(31, true));
    // Places beyond the 32 bits of the int are false, not copies of the sign bit: 32 of the 40
    // flags are set.
    EXPECT_EQ(std::ranges::count(ConvertInt::ToFlags(-1, 40), true), 32);
    EXPECT_EQ(ConvertInt::ToText(0, true, 0), std::nullopt);
    EXPECT_EQ(ConvertBool::ToText(true, false, true), u"true");
}

TEST(ConvertString, NumbersAndBools) {
    // Number parsing follows the default culture, and the comma in 1,234.5 separates thousands
    // only in cultures such as this one.
    const ScopedCulture culture("en_US");
    EXPECT_EQ(ConvertString::ToInt(u""), 0);
    EXPECT_EQ(ConvertString::ToDouble(u"1,234.5"), 1234.5);
    EXPECT_THROW(ConvertString::ToInt(u"12a"), std::invalid_argument);
    // Well-formed text whose value doesn't fit, here above 32767, throws out_of_range, while
    // malformed text throws invalid_argument.
    EXPECT_THROW(ConvertString::ToInt16(u"40000"), std::out_of_range);
    // Empty text is an error for a byte, although ToInt reads it as 0.
    EXPECT_THROW(ConvertString::ToByte(u""), std::invalid_argument);
    for (const TextView text : {u"FALSE", u"f", u"0", u""}) EXPECT_FALSE(ConvertString::ToBool(text));
    // Only certain words count as false, and no is not among them.
    EXPECT_TRUE(ConvertString::ToBool(u"no"));
}

TEST(ConvertString, EncodingsAndEnums) {
    EXPECT_EQ(ConvertString::ToMD5(u"abc"), u"900150983CD24FB0D6963F7D28E17F72");
    // Spaces and line breaks inside Base64 text are skipped before decoding.
    EXPECT_THAT(ConvertString::ToByteArray(u"YW Jj\nZA=="), ElementsAre('a', 'b', 'c', 'd'));
    EXPECT_THAT(ConvertString::ToByteArray(u""), ElementsAre());
    // In turn: an incomplete group of four, padding before the end, a character outside the
    // alphabet, padding that leaves fewer than eight bits, and an extra character after a full
    // group.
    for (const TextView text : {u"YWJ", u"Y=Jj", u"YW*j", u"Y===", u"YWJj-"}) {
        EXPECT_THROW(ConvertString::ToByteArray(text), std::invalid_argument);
    }
    EXPECT_EQ(ConvertString::ToEnum(u"read|WRITE", TypeOf<Access>(), u"|"), Box(Access::Both));
    // The named values are added, not joined bit by bit: 1 + 1 gives 2, which is Write.
    EXPECT_EQ(ConvertString::ToEnum(u"read|read", TypeOf<Access>(), u"|"), Box(Access::Write));
    EXPECT_THROW(ConvertString::ToEnum<Access>(u"Run"), std::invalid_argument);
}

TEST(ConvertString, DatesFollowTheCulture) {
    const ScopedCulture american("en_US");
    EXPECT_EQ(ConvertDateTime::ToQuickDate(DateTime(2026, 12, 19)), u"12-19-2026");
    EXPECT_EQ(ConvertString::ToDateTime(u"3/4/2026 1:02 PM"), DateTime(2026, 3, 4, 13, 2));
    EXPECT_EQ(ConvertString::ToDateTime(u"March 4, 2026"), DateTime(2026, 3, 4));
    // A day that the month lacks is rejected, not carried over into March.
    EXPECT_THROW(ConvertString::ToDateTime(u"2/30/2026"), std::invalid_argument);
    // This saves en_US as its previous culture. Destruction runs in reverse order, so en_US comes
    // back first and then the culture from before the test.
    const ScopedCulture british("en_GB");
    EXPECT_EQ(ConvertString::ToDateTime(u"3/4/2026"), DateTime(2026, 4, 3));
    EXPECT_EQ(ConvertString::ToDateTime(u"2026-03-04"), DateTime(2026, 3, 4));
    const DateTime moment(2026, 3, 4, 13, 2, 9);
    // The text form has to keep the seconds for this round trip to give the same moment.
    EXPECT_EQ(ConvertObject::ToDateTime(Box(ConvertObject::ToText(Box(moment)))), moment);
}

TEST(ConvertObject, CastsAndConversions) {
    using namespace ConvertObject;
    // As turns an empty value into the default but throws for a value of another type. TryAs gives
    // the default there too, and ToInt is the one that parses the text.
    EXPECT_EQ(As<int>({}), 0);
    EXPECT_THROW(As<int>(Box("5")), std::bad_cast);
    EXPECT_EQ(TryAs<int>(Box("5")), 0);
    EXPECT_EQ(ToInt(Box("5")), 5);
    EXPECT_EQ(ToInt(Box(2.5)), 2);
    // A detour through double would lose this value, since a double has only 53 bits of precision.
    EXPECT_EQ(ToLong(Box(INT64_MAX)), INT64_MAX);
    EXPECT_TRUE(Convert<bool>(Box(u" TRUE ")));
    EXPECT_EQ(Convert<std::string>(Box(Access::Write)), "Write");
    EXPECT_THROW(Convert<std::uint8_t>(Box(256)), std::out_of_range);
    // Unlike As, the converting functions do not all take an empty value as a default; ToFloat
    // throws.
    EXPECT_THROW(ToFloat({}), std::bad_cast);
    EXPECT_THAT(AsList(7, 3), ElementsAre(7, 7, 7));
    // A null pointer becomes an empty array, not an array holding one null.
    EXPECT_THAT(AsArray(std::shared_ptr<int>()), ElementsAre());
}

TEST(ConvertQuaternion, KeepsTheComponentOrder) {
    using namespace ConvertQuaternion;
    // Components that the vector lacks are filled with 0.
    EXPECT_THAT(ToFloatArray(ToQuaternion(std::vector{1.f, 2.f})), ElementsAre(1, 2, 0, 0));
    EXPECT_EQ(ToTuple(ToQuaternion(u"1,2,3,4", u",")), std::tuple(0, 0, 0, 1));
}

}  // namespace
}  // namespace Varnholt::Framework
