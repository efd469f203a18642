/*
 * Requests a picture and hands the caller a sprite. StartDownload sends the request, and
 * SpriteFrom checks the response before it decodes the body; a failed request and an undecodable
 * body both log an error and give an empty sprite.
 */
#include "core/views/download_image_handler.h"

#include "core/utils/unicode.h"
#include "engine/app/web_request.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace Varnholt::Framework {
namespace {

Sprite SpriteFrom(const HttpResponse& response) {
    if (!response.Succeeded()) {
        // The status line stands in when the response carries no error text of its own.
        Log::Error(Core::ShownForLog(
            response.error.empty() ? fmt::format("HTTP {} {}", response.status, response.statusText) : response.error));
        return {};
    }
    if (const auto texture = Texture::Decode(response.body)) return Sprite(*texture, Vec2(0));
    Log::Error("The download is not a picture.");
    return {};
}

}  // namespace

void DownloadImageHandler::StartDownload(std::string url, std::function<void(Sprite)> callBack) {
    WebRequest::Send({.url = std::move(url)}, this, [callBack = std::move(callBack)](const HttpResponse& response) {
        // Made before the callback is tested, so a failure is logged even when nobody waits for
        // the sprite.
        const Sprite sprite = SpriteFrom(response);
        if (callBack) callBack(sprite);
    });
}

}  // namespace Varnholt::Framework
