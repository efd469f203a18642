// The flashes.
#include "game/arrow/line_renderer_blink.h"

#include "engine/render/line_renderer.h"

namespace Varnholt {

// Alternates a line between white and its stored colours in a routine. StartBlink saves the line's
// current colours after ending any earlier blink, and StopBlink puts them back.
void LineRendererBlink::OnStart() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
}

void LineRendererBlink::StartBlink() {
    StopBlink();  // or the white of a flash would be taken for the line's own colour
    if (!lineRenderer || !Object().ActiveInHierarchy()) return;
    _originalStartColor = lineRenderer->StartColor();
    _originalEndColor = lineRenderer->EndColor();
    isBlinking = true;
    _blinkRoutine = StartRoutine(BlinkRoutine());
}

void LineRendererBlink::StopBlink() {
    _blinkRoutine.Stop();
    // Restores only after a running blink; otherwise the stored colours may never have been set.
    if (std::exchange(isBlinking, false)) Show(_originalStartColor, _originalEndColor);
}

void LineRendererBlink::SetColor(Color startColor, Color endColor) {
    _originalStartColor = startColor;
    _originalEndColor = endColor;
    Show(startColor, endColor);
}

Routine LineRendererBlink::BlinkRoutine() {
    // Each flash takes two intervals, so 5 flashes of 0.2 seconds last 2 seconds.
    for (int flashes = 0; blinkCount == kUntilStopped || flashes < blinkCount; ++flashes) {
        Show(Color::White, Color::White);
        co_await Seconds(blinkInterval);
        Show(_originalStartColor, _originalEndColor);
        co_await Seconds(blinkInterval);
    }
    // The colours are already back, so a later StopBlink has nothing to restore.
    isBlinking = false;
}

void LineRendererBlink::Show(Color startColor, Color endColor) const {
    if (!lineRenderer) return;
    lineRenderer->SetStartColor(startColor);
    lineRenderer->SetEndColor(endColor);
}

}  // namespace Varnholt
