/*
 * Scales the characters of a label by moving their vertices. A run blanks the label, lays out the
 * full text, keeps a copy of the full-size vertices and starts one tween after another, first to
 * grow the visible characters and later to shrink them. The tweens read the copy and write the
 * label's live vertices, so both must belong to the same layout.
 */
#include "shell/animation/text_anim.h"

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {

void TextAnim::OnStart() {
    if (autoStart) StartTypeText();
}

void TextAnim::SetText(std::string text, bool startAnimatio) {
    fullText = std::move(text);
    Log::Info("Animated text {}", labelText->Text());
    if (!startAnimatio) return;
    Object().SetActive(true);
    StartTypeText();
}

void TextAnim::StartTypeText() {
    // The old routine would go on starting characters, and its running tweens would write into the
    // new layout.
    StopAllRoutines();
    motion::Kill(*this);
    StartRoutine(AnimateText());
}

Routine TextAnim::AnimateText() {
    labelText->SetText("");
    co_await Seconds(startDelay);

    labelText->SetText(fullText);
    const TextInfo& layout = labelText->ForceLayout();
    textInfo = layout.characters;
    cachedVertices = layout.vertices;
    // No wait lies between the layout and this, or the whole text would flash up before the first
    // pop.
    SetAllCharactersScale(0);

    co_await Cascade(0, 1, easeIn);
    co_await Seconds(holdTime);
    co_await Cascade(1, 0, easeOut);
}

Routine TextAnim::Cascade(float from, float to, motion::Ease ease) {
    for (int i = 0; i < CharacterCount(); ++i) {
        AnimateCharacter(i, from, to, popDuration, ease);
        // Spaces take their turn too. With waits of 0.04 seconds and pops of 0.25, several
        // characters move at once.
        co_await Seconds(charCascadeDelay);
    }
}

void TextAnim::AnimateCharacter(int charIndex, float from, float to, float duration, motion::Ease ease) {
    if (!IsVisible(charIndex)) return;
    motion::Value(from, to, duration, [this, charIndex](float scale) { ApplyScaleToCharacter(charIndex, scale); })
        .SetEase(ease)
        .SetTarget(*this)
        .SetOwner(*labelText);
}

void TextAnim::ApplyScaleToCharacter(int charIndex, float scale) {
    if (!IsVisible(charIndex)) return;
    std::vector<Vec2>& vertices = labelText->Info().vertices;
    if (vertices.size() != cachedVertices.size()) return;  // the label was given another text meanwhile

    const int first = textInfo[charIndex].vertexIndex;
    // Vertices 0 and 2 are opposite corners: (0, 0) and (10, 20) give the centre (5, 10), and a
    // scale of 0.5 puts the first at (2.5, 5). Unclamped, since an ease may overshoot 1.
    const Vec2 centre = (cachedVertices[first] + cachedVertices[first + 2]) / 2.f;
    for (int i = first; i < first + 4; ++i) vertices[i] = LerpUnclamped(centre, cachedVertices[i], scale);
}

void TextAnim::SetAllCharactersScale(float scale) {
    for (int i = 0; i < CharacterCount(); ++i) ApplyScaleToCharacter(i, scale);
}

bool TextAnim::IsVisible(int charIndex) const {
    return charIndex >= 0 && charIndex < CharacterCount() && textInfo[charIndex].isVisible;
}

}  // namespace Varnholt::Framework
