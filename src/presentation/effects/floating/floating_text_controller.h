// Named kinds of pooled floating labels. A label's behaviour animates it, and hides it when it is done.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class FloatingTextBaseBehavior;
class Pool;

struct FloatingTextCase {
    const std::string& Name() const { return name; }
    const Template<FloatingTextBaseBehavior>& FloatingTextBehavior() const { return floatingTextBehavior; }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }  // once the controller is started

    std::string name;
    Template<FloatingTextBaseBehavior> floatingTextBehavior;
    std::shared_ptr<Pool> floatingTextPool;
};

// What may be chosen about a spawned label: {.text = "+5", .color = Color::Yellow}.
struct FloatingTextLook {
    std::string text;
    Quaternion rotation;
    float scaleMultiplier = 1;
    Color color = Color::White;
};

class FloatingTextController final : public Component {
public:
    std::vector<FloatingTextCase> floatingTextCases;

    // Makes this the controller that the static functions use. The first case of a name wins.
    void Init();

    // An unknown kind gives nothing, silently.
    static Ref<FloatingTextBaseBehavior> SpawnFloatingText(std::string_view name, Vec3 position,
                                                           const FloatingTextLook& look = {});
    static Ref<FloatingTextBaseBehavior> SpawnFloatingText(int nameHash, Vec3 position,
                                                           const FloatingTextLook& look = {});
    // A label from the pool whose animation has not been started.
    static Ref<FloatingTextBaseBehavior> GetFloatingText(std::string_view name);
    static Ref<FloatingTextBaseBehavior> GetFloatingText(int nameHash);

    // Returns every label to its pool.
    static void Unload();

private:
    void OnDestroy() override;
    void Register(FloatingTextCase& textCase);

    std::unordered_map<int, FloatingTextCase> floatingTextLink;  // by name hash
};

}  // namespace Varnholt::Framework::Core
