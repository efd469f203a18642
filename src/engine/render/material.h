// Named colours and numbers that go with a renderer. There is one unlit shader, and it reads only the colour
// "_Color", which tints whatever the renderer draws.
#pragma once

#include <map>
#include <string_view>

#include "engine/base/color.h"

namespace engine {

class PropertyBlock {
public:
    // The same name gives the same id in every run.
    static constexpr int PropertyId(std::string_view name) {
        uint32_t hash = 2166136261u;  // FNV-1a
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    bool HasProperty(int id) const { return colors.contains(id) || numbers.contains(id); }
    Color GetColor(int id, Color unset = Color::Clear) const;
    void SetColor(int id, Color value) { colors[id] = value; }
    float GetFloat(int id) const;
    void SetFloat(int id, float value) { numbers[id] = value; }

private:
    std::map<int, Color> colors;
    std::map<int, float> numbers;
};

// Shared between renderers through `std::shared_ptr`.
class Material : public PropertyBlock {
public:
    static constexpr int kColor = PropertyId("_Color");

    Material() { SetMainColor(Color::White); }

    Color MainColor() const { return GetColor(kColor); }
    void SetMainColor(Color value) { SetColor(kColor, value); }
};

}  // namespace engine
