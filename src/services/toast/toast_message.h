// The short message that slides up, stays and fades. One lives on the start-up root, above every scene:
//
//     ToastMessage::Instance()->Show("Not enough coins");
#pragma once

#include "core/generic_singleton_class.h"
#include "engine/scene/template.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework {

class ToastMessage final : public GenericSingletonClass<ToastMessage> {
public:
    Template<> toastTemplate;  // a CanvasGroup on its root, and a Label within
    Ref<SceneObject> toastParent;
    float slideDistance = 250;
    float slideDuration = 0.4f;
    float stayDuration = 1.5f;
    float fadeDuration = 0.3f;

    // Toasts are not queued: each runs by itself, on unscaled time.
    void Show(std::string_view message);
};
BOOST_DESCRIBE_STRUCT(ToastMessage, (), (slideDistance, slideDuration, stayDuration, fadeDuration))

}  // namespace Varnholt::Framework
