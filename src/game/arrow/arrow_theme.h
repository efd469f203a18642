// Arrow themes: every arrow in its own colour, all white or all black. The choice is kept in the preferences.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt {

// The preferences store these numbers.
enum class ArrowColorMode { Colors = 0, White = 1, Black = 2 };
BOOST_DESCRIBE_ENUM(ArrowColorMode, Colors, White, Black)

// What new arrows take. A stored number that names no theme comes back as it is, and leaves them their own colours.
ArrowColorMode StoredArrowTheme();
void StoreArrowTheme(ArrowColorMode mode);

}  // namespace Varnholt
