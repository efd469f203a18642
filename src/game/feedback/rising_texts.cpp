// The pool and the flight.
#include "game/feedback/rising_texts.h"

#include "core/extensions/random_extensions.h"
#include "engine/motion/tweens.h"
#include "engine/text/text_mesh.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {
namespace {

constexpr float kPooledFontSize = 5;
constexpr int kTextSortingOrder = 10;

}  // namespace

TextMesh& RisingTexts::GetPooledText() {
    Ref<TextMesh> text;
    while (!text && !textPool.empty()) {
        text = textPool.front();
        textPool.pop_front();
    }
    if (!text) {
        text = SceneObject::Create(textName).AddComponent<TextMesh>();
        text->SetFontSize(kPooledFontSize);
        text->SetAlignment(TextAlignment::Center);
        text->SetSortingOrder(kTextSortingOrder);
    }
    if (customFontAsset) text->SetFont(*customFontAsset);
    text->Object().SetActive(true);
    return *text;
}

void RisingTexts::ReturnToPool(Ref<TextMesh> text) {
    if (!text) return;
    text->Object().SetActive(false);
    textPool.push_back(text);
}

void RisingTexts::OnDestroy() {
    for (const Ref<TextMesh>& text : std::exchange(textPool, {})) {
        if (text) text->Object().Destroy();
    }
}

motion::Tween RisingTexts::Launch(std::string_view words, Vec3 position, float scale, Color outline,
                                  const Flight& flight) {
    TextMesh& text = GetPooledText();
    text.SetText(words);
    text.SetColor(Color::White);
    text.SetFontSize(0);
    text.SetOutlineColor(outline);
    text.SetOutlineWidth(flight.outlineWidth);
    text.Object().SetPosition(position);
    text.Object().SetLocalScale(scale);

    const auto setFontSize = [&text](float size) { text.SetFontSize(size); };
    return motion::Sequence::Create()
        .Append(motion::Move(text.Object(), position + Vec3(0, flight.rise * scale, 0), flight.seconds))
        .Join(motion::Value(0, flight.fontSize, flight.growSeconds, setFontSize).SetEase(motion::Ease::OutBack))
        // The outline fades with the text. It starts slowly, so that the words can be read once they are full size.
        .Join(motion::Fade(text, 0, flight.seconds).SetEase(motion::Ease::InQuad))
        .SetTarget(text)
        .SetOwner(*this)
        .OnComplete([this, &text] { ReturnToPool(text); });
}

void RisingTexts::PlayOneOf(const std::vector<AudioClip>& sounds) {
    if (!sounds.empty()) AudioController::PlaySound(CoreExtensions::GetRandomItem(sounds));
}

}  // namespace Varnholt
