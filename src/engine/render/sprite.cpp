/*
 * Turns picture names into sprites through one cache, so that sprites of the same name share a
 * source and its drawings. The constructor, Exists and ReadJson all go through LoadArt, which
 * reads a file on the first request and answers later ones from the map. FromSvg goes round the
 * cache and makes a new source on each call.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/app/assets.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/render/sprite_source.h"
#include "engine/render/texture.h"
#include "engine/serial/json.h"

namespace engine {
namespace {

Static<std::map<std::string, Sprite, std::less<>>> loadedArt;

// A name can come from a tag in any text, so it is held to plain words and folders below assets/art.
bool IsArtName(std::string_view name) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-/";
    return !name.empty() && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

const Sprite& LoadArt(std::string_view name) {
    if (const auto known = loadedArt->find(name); known != loadedArt->end()) return known->second;

    // The entry is made before the file is looked for, so a name that fails is remembered as an
    // empty sprite and isn't looked up on disk again.
    Sprite& sprite = (*loadedArt)[std::string(name)];
    const std::string file = "art/" + std::string(name) + ".svg";
    if (IsArtName(name) && Assets::Exists(file)) sprite = Sprite::FromSvg(name, Assets::Read(file));
    return sprite;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    // Just the source is taken over, so the pivot stays in the centre.
    source = LoadArt(name).source;
    if (!source) Log::Error("The picture assets/art/{}.svg is missing or declares no size", name);
}

Sprite::Sprite(const Texture& texture, Vec2 pivot) : source(texture.source), pivot(pivot) {}

bool Sprite::Exists(std::string_view name) {
    return static_cast<bool>(LoadArt(name));
}

Sprite Sprite::FromSvg(std::string_view name, std::string document) {
    auto svg = std::make_shared<SvgSource>(std::move(document));
    svg->name = name;
    Sprite sprite;
    // Place divides by the size to get a drawing's proportions, so a source without a positive
    // width and height is dropped here.
    if (svg->size.x > 0 && svg->size.y > 0) sprite.source = std::move(svg);
    return sprite;
}

const std::string& Sprite::Name() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return source ? source->name : none;
}

Vec2 Sprite::Size() const {
    return source ? source->size : Vec2(0);
}

SpriteBorder Sprite::Border() const {
    return source ? source->border : SpriteBorder{};
}

Json WriteJson(const Sprite& sprite) {
    return sprite.Name();
}

void ReadJson(const JsonReader& in, Sprite& sprite) {
    std::string name;
    in.Read(name);
    sprite = name.empty() ? Sprite() : Sprite(name);
}

}  // namespace engine
