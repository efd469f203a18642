// Covers the whole screen before a scene change, through the overlay panel among the UIController's children or
// else a plain black one of its own.
#pragma once

#include "presentation/values/callbacks.h"

namespace Varnholt::Framework::Core {

class UIController;

// Show and Hide run on unscaled time, and each ends the other.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;

    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    virtual void SetState(bool state) = 0;
    virtual void SetLoadingState(bool state) = 0;
};

class Overlay {
public:
    static constexpr int kSortingOrder = 999;  // above every page

    static void Init(UIController& uiController);
    static void Clear();

    // In a scene without a UIController there is nothing to animate, and the callback runs at once.
    static void Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation = false);
    static void Hide(float duration, SimpleCallback onCompleted = {});
};

}  // namespace Varnholt::Framework::Core
