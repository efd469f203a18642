// Picture formats through SDL2_image.
#include "platform/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL gives null for empty
// input, which the callers check.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of the surface, and accepts null from a failed decoder.
std::optional<Picture> TakePicture(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    // SDL may pad its rows, so the source advances by the pitch while the picture's rows lie back
    // to back.
    for (int y = 0; y < picture.height; ++y, row += rgba->pitch) {
        std::memcpy(&picture.At(0, y), row, picture.width * sizeof(Pixel));
    }
    return picture;
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // Both tests put the stream back where it was, so the decoder still starts at the first byte.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
    // SDL_FALSE leaves closing to the stream's owner; otherwise it would be closed twice.
    return TakePicture(IMG_Load_RW(stream.get(), SDL_FALSE));
}

std::optional<Picture> RasteriseSvg(std::string_view document, int width) {
    const Stream stream = Open(document);
    if (!stream) return std::nullopt;
    // A height of 0 lets SDL_image work it out from the width and the drawing's proportions.
    return TakePicture(IMG_LoadSizedSVG_RW(stream.get(), width, 0));
}

bool WritePng(const Picture& picture, const std::string& path) {
    // SDL only reads the pixels, but has no constant surface.
    auto* pixels = const_cast<Pixel*>(picture.pixels.data());
    const int pitch = picture.width * static_cast<int>(sizeof(Pixel));
    // The surface borrows the pixels, and freeing it leaves them to the picture.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace platform
