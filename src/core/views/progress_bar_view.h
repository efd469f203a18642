// A bar that eases to a share of a total, with an optional percentage beside it.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class ProgressBarView final : public Component {
public:
    std::string ExtraText;      // goes before the percentage
    bool IsDecrease = false;    // shows what is left of the total
    bool IsTextByText = false;  // the text is the caller's to set
    float maxValue = 0;
    Ref<Image> m_Slider;
    Ref<Label> m_PercentageText;

    void Init(float total) { maxValue = total; }
    void Value(float value);
    void SetText(std::string_view progress);
};

}  // namespace Varnholt::Framework
