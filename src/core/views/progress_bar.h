// The base of a progress bar that any code can drive: the one created last takes the static calls.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

template <class T>
class ProgressBar : public Component {
public:
    static inline Ref<ProgressBar> Instance;

    T maxValue{};
    Ref<Image> m_Slider;
    Ref<Label> m_PercentageText;

    static void Init(T total) { Instance->maxValue = total; }
    static void Value(T value) { Instance->ShowProgress(value); }

protected:
    void OnCreate() override { Instance = this; }
    virtual void ShowProgress(T value) = 0;
};

}  // namespace Varnholt::Framework
