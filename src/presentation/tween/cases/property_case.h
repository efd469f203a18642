// What the property tweens are made of: a case that blends one readable and writable property of a target.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core {

// A case that takes a value of its target from a start to a result, and ends with the target.
template <class TObject, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    bool Validate() override { return static_cast<bool>(tweenObject); }

protected:
    TweenCaseFunction(TObject& object, TValue startValue, TValue resultValue)
        : tweenObject(object), startValue(startValue), resultValue(resultValue) {
        if constexpr (std::is_same_v<TObject, SceneObject>) {
            parentObject = object;
        } else {
            parentObject = object.Object();
        }
    }

    Ref<TObject> tweenObject;
    TValue startValue;
    TValue resultValue;
};

// A property, given by its getter and setter.
template <class Owner, class T, auto get, void (Owner::*set)(T)>
struct Property {
    using Object = Owner;
    using Value = T;
    static Value Get(const Object& object) { return std::invoke(get, object); }
    static void Set(Object& object, Value value) { (object.*set)(value); }
};

// One axis or channel of a property. The others are read anew at each write, so their own tweens go undisturbed.
template <class Whole, auto member>
struct PartOf {
    using Object = typename Whole::Object;
    using Value = float;
    static Value Get(const Object& object) { return Whole::Get(object).*member; }
    static void Set(Object& object, Value value) {
        auto whole = Whole::Get(object);
        whole.*member = value;
        Whole::Set(object, whole);
    }
};

// The start value is read when the case is made, not when its delay ends.
template <class P, auto blend = LerpUnclamped<typename P::Value>>
class PropertyCase : public TweenCaseFunction<typename P::Object, typename P::Value> {
public:
    PropertyCase(typename P::Object& object, typename P::Value result)
        : PropertyCase::TweenCaseFunction(object, P::Get(object), result) {}

    void Invoke(float /*deltaTime*/) override {
        P::Set(*this->tweenObject, blend(this->startValue, this->resultValue, this->EasedState()));
    }
    void DefaultComplete() override { P::Set(*this->tweenObject, this->resultValue); }
};

template <class Case, class... Args>
TweenCasePtr StartCase(const TweenTiming& timing, Args&&... args) {
    return std::make_shared<Case>(std::forward<Args>(args)...)->Start(timing);
}

}  // namespace Varnholt::Framework::Core
