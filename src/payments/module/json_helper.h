// JSON as the payment servers speak it.
#pragma once

#include "engine/serial/json.h"

class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return engine::ToJson(value);
    }

    // Throws engine::JsonError.
    template <class T>
    static T ToObject(std::string_view json) {
        return engine::FromJson<T>(json, engine::JsonMode::Lenient);
    }
};
