// Numbers as they are written in the United States, whatever the device's language: "1,234.5".
#pragma once

#include "engine/serial/json_value.h"

// Each takes a text, a number or a truth value, and throws std::invalid_argument for what is no number.
class CultureConverter {
public:
    static double ToDouble(const engine::Json& value);
    static float ToSingle(const engine::Json& value) { return static_cast<float>(ToDouble(value)); }
};
