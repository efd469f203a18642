// The flight of currency icons: they spring up at a source, scatter into a cloud and fly into a counter.
// The scene's UIController owns one FloatingCloud; the kinds of cloud are known by name until it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "presentation/pool/pool_template.h"
#include "presentation/values/callbacks.h"

namespace engine {
class Sprite;
}

namespace Varnholt::Framework::Core {

class AudioClipHandler;
class Pool;

class FloatingCloudSettings {
public:
    static constexpr float DEFAULT_RADIUS = 200;

    // The template's root carries the icon's Image.
    FloatingCloudSettings(std::string name, PoolTemplate iconTemplate);
    FloatingCloudSettings(std::string name, const Sprite& sprite, Vec2 size);

    FloatingCloudSettings& SetAudio(AudioClip appear, AudioClip collect);
    FloatingCloudSettings& SetRadius(float radius);

    const std::string& Name() const { return name; }
    float CloudRadius() const { return cloudRadius; }  // canvas units
    const PoolTemplate& Template() const { return iconTemplate; }
    const AudioClip& AppearAudioClip() const { return appearAudioClip; }
    const AudioClip& CollectAudioClip() const { return collectAudioClip; }

private:
    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    PoolTemplate iconTemplate;
    AudioClip appearAudioClip;
    AudioClip collectAudioClip;
};

class FloatingCloud {
public:
    // One kind of cloud: its settings and, once it is registered, its sounds and its pool.
    class Data : public FloatingCloudSettings {
    public:
        Data(FloatingCloudSettings settings) : FloatingCloudSettings(std::move(settings)) {}

        void Init();
        AudioClipHandler& AppearClipHandler() const { return *appearClipHandler; }
        AudioClipHandler& CollectClipHandler() const { return *collectClipHandler; }
        Core::Pool& Pool() const { return *pool; }

    private:
        std::shared_ptr<AudioClipHandler> appearClipHandler;
        std::shared_ptr<AudioClipHandler> collectClipHandler;
        std::shared_ptr<Core::Pool> pool;
    };
    class Animation;

    std::vector<Data> floatingCloudCases;

    // Registers the scene's kinds, then one for each currency that asks for it.
    void Init();
    // A name that is taken is logged and ignored.
    static void RegisterCase(Data data);

    // The callback runs when the first icon lands. The text is not shown.
    static void SpawnCurrency(std::string_view key, SceneObject& rectTransform, SceneObject& targetTransform,
                              int elementsAmount, std::string_view text = "",
                              SimpleCallback onCurrencyHittedTarget = {});
    static void SpawnCurrency(int hash, SceneObject& rectTransform, SceneObject& targetTransform, int elementsAmount,
                              std::string_view text = "", SimpleCallback onCurrencyHittedTarget = {});

    static void OnAnimationFinished(const Animation& animation);
    // Cuts every flight short, without its callback.
    static void Unload();
    // Unload, and forgets the kinds.
    static void Clear();
};

}  // namespace Varnholt::Framework::Core
