// A date as compact text.
#pragma once

#include "util/text/culture.h"
#include "util/text/string_edit.h"

namespace Varnholt::Framework::ConvertDateTime {

// The culture's short date with "-" for "/", so that it can be part of a file name.
inline Text ToQuickDate(DateTime current) {
    return StringExtension::Replace(Culture::Format(current, u"d"), u'/', u'-', false);
}

}  // namespace Varnholt::Framework::ConvertDateTime
