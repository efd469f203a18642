// A random member of an enumeration that has its BOOST_DESCRIBE_ENUM line.
#pragma once

#include "core/utils/enum_utils.h"

namespace Varnholt::Framework::EnumExtension {

// Every declared name is equally likely; the draw comes from the engine's shared generator.
template <class T>
T GetRandom() {
    return EnumUtils::GetRandomEnum<T>();
}

}  // namespace Varnholt::Framework::EnumExtension
