// A bar and a line of text for the progress of a scene load. It starts empty each time it is enabled.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class LoadingProgressView final : public Component {
public:
    Ref<Label> loadingText;
    Ref<Image> slider;

    // The message goes before "Loading...".
    void SetLoading(float progress, std::string_view loadingMsg = {});

private:
    void OnEnable() override;
};

}  // namespace Varnholt::Framework
