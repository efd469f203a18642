// A rich-text listing of an object's described fields, for debugging.
#pragma once

#include "core/reflection/type_of.h"

namespace Varnholt::Framework::Core::CoreExtensions {

// `maxDepth`, from 1 to 10, is how many levels of nested objects are listed.
std::string ObjectToString(const AnyValue& object, int maxDepth = 3);

template <class T>
std::string ObjectToString(const T& object, int maxDepth = 3) {
    return ObjectToString(Refer(object), maxDepth);
}

// One line for each field, and below it those of an object or array that the field holds.
std::string GetFields(int depth, int maxDepth, const std::string& indent, const AnyValue& object);

}  // namespace Varnholt::Framework::Core::CoreExtensions
