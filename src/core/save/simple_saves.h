// Save objects of a single value.
#pragma once

#include <cstdint>
#include <string>

#include "core/save/save_object.h"

namespace Varnholt::Framework::Core {

// Wraps one value as a save object, so that a bare flag, number or string can be an entry of its
// own.
template <class T>
class SimpleSave final : public ISaveObject {
public:
    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

private:
    // Value-initialised, so a fresh save holds false, 0 or an empty string.
    T value{};

    BOOST_DESCRIBE_CLASS(SimpleSave, (), (), (), (value))
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleIntSave = SimpleSave<std::int32_t>;
using SimpleLongSave = SimpleSave<std::int64_t>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleStringSave = SimpleSave<std::string>;

}  // namespace Varnholt::Framework::Core
