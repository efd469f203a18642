/*
 * Builds and starts tweens of font size, colour and alpha for text. Font sizes go through
 * BlendToWhole, while colour and alpha use the default blend of PropertyCase.
 */
#include "presentation/tween/cases/text_tween_cases.h"

#include <cmath>

#include "engine/text/text_mesh.h"

namespace Varnholt::Framework::Core::TextTweenCases {
namespace {

using MeshColor = Property<TextMesh, Color, &TextMesh::GetColor, &TextMesh::SetColor>;

using TextFontSize = RichTextFontSize;
using TextMeshFontSize = PropertyCase<FontSize<TextMesh>, BlendToWhole>;
using TextMeshColor = PropertyCase<MeshColor>;
using TextMeshFade = PropertyCase<PartOf<MeshColor, &Color::a>>;

}  // namespace

// Truncation drops the fraction: from 12 to 20 at t = 0.45 the blend is 15.6 and the text gets 15.
// A growing size therefore reaches its result only when t reaches 1.
float BlendToWhole(float start, float result, float t) {
    return std::trunc(LerpUnclamped(start, result, t));
}

TweenCasePtr DOFontSize(Label& text, int resultValue, const TweenTiming& timing) {
    return StartCase<TextFontSize>(timing, text, static_cast<float>(resultValue));
}

TweenCasePtr DOFontSize(TextMesh& text, int resultValue, const TweenTiming& timing) {
    return StartCase<TextMeshFontSize>(timing, text, static_cast<float>(resultValue));
}

TweenCasePtr DOColor(TextMesh& text, Color resultValue, const TweenTiming& timing) {
    return StartCase<TextMeshColor>(timing, text, resultValue);
}

// Blends the alpha part of the same colour property that DOColor blends whole.
TweenCasePtr DOFade(TextMesh& text, float resultValue, const TweenTiming& timing) {
    return StartCase<TextMeshFade>(timing, text, resultValue);
}

}  // namespace Varnholt::Framework::Core::TextTweenCases
