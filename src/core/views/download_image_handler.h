// Downloads a PNG or JPEG picture as a sprite.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class DownloadImageHandler final : public Component {
public:
    // A failure is logged, and the callback gets no sprite. The pivot is the bottom left corner.
    void StartDownload(std::string url, std::function<void(Sprite)> callBack);
};

}  // namespace Varnholt::Framework
