// A row of the store, as the page sees it: something with a height that pops in.
#pragma once

#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework {

class IStoreElement {
public:
    virtual ~IStoreElement() = default;

    virtual bool IsActive() const = 0;
    virtual float Height() const = 0;
    virtual void Init() = 0;
    // The index is the row's place among the active ones.
    virtual void PlayAnimation(int elementIndex) = 0;
    virtual void OnComplete(SimpleCallback callback) = 0;
    virtual void KillTweenCases() = 0;
};

// Any row that has no element of its own: it pops in as one.
class DefaultStoreElement final : public Tracked, public IStoreElement {
public:
    explicit DefaultStoreElement(SceneObject& rectTransform) : sceneObject(rectTransform) {}

    bool IsActive() const override { return sceneObject && sceneObject->ActiveSelf(); }
    float Height() const override { return sceneObject->SizeDelta().y; }
    void Init() override {}
    void PlayAnimation(int elementIndex) override;
    void OnComplete(SimpleCallback callback) override { completeCallback = std::move(callback); }
    void KillTweenCases() override;

private:
    Ref<SceneObject> sceneObject;
    TweenCasePtr tweenCase;
    SimpleCallback completeCallback;
};

// A row whose children pop in side by side, completing with the last. Without children it completes at once.
class GroupStoreElement final : public Component, public IStoreElement {
public:
    bool IsActive() const override { return Object().ActiveSelf(); }
    float Height() const override { return Object().SizeDelta().y; }
    void Init() override;
    void PlayAnimation(int elementIndex) override;
    void OnComplete(SimpleCallback callback) override { completeCallback = std::move(callback); }
    void KillTweenCases() override;

private:
    std::vector<Ref<SceneObject>> groupElements;
    std::vector<TweenCasePtr> tweenCases;
    SimpleCallback completeCallback;
};

}  // namespace Varnholt::Framework
