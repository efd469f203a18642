// Tweens of a text's font size, and of the colour of a text in the world. A UI label's colour is a graphic's.
#pragma once

#include "engine/ui/label.h"
#include "presentation/tween/cases/property_case.h"

namespace engine {
class TextMesh;
}

namespace Varnholt::Framework::Core::TextTweenCases {

// Font sizes pass through whole numbers only.
TweenCasePtr DOFontSize(Label& text, int resultValue, const TweenTiming& timing);
TweenCasePtr DOFontSize(TextMesh& text, int resultValue, const TweenTiming& timing);

TweenCasePtr DOColor(TextMesh& text, Color resultValue, const TweenTiming& timing);
TweenCasePtr DOFade(TextMesh& text, float resultValue, const TweenTiming& timing);

float BlendToWhole(float start, float result, float t);

template <class Text>
struct FontSize {
    using Object = Text;
    using Value = float;
    static Value Get(const Object& text) { return text.FontSize(); }
    static void Set(Object& text, Value value) { text.SetFontSize(value); }
};

// For a result that may be a fraction.
using RichTextFontSize = PropertyCase<FontSize<Label>, BlendToWhole>;

}  // namespace Varnholt::Framework::Core::TextTweenCases
