// The stored theme.
#include "game/arrow/arrow_theme.h"

#include "engine/app/preferences.h"

namespace Varnholt {
namespace {

// Keeps the theme as a plain integer under one key, so renaming the key or renumbering
// ArrowColorMode changes what saved choices mean.
constexpr std::string_view kThemeKey = "CurrentTheme";

}  // namespace

ArrowColorMode StoredArrowTheme() {
    return static_cast<ArrowColorMode>(Preferences::GetInt(kThemeKey));
}

void StoreArrowTheme(ArrowColorMode mode) {
    Preferences::SetInt(kThemeKey, static_cast<int>(mode));
}

}  // namespace Varnholt
