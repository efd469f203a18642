// The base of a component that runs a part of the game and can be given a listener to report to.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
};

class BaseGameController : public Component {
public:
    void OnGameInit(Ref<IGameEventListener> listener) {
        gameEventListener = listener;
        SetGameManagerListner();
    }

protected:
    virtual void OnCreated() {}
    virtual void OnDestroyed() {}
    virtual void SetGameManagerListner() {}

    Ref<IGameEventListener> gameEventListener;

private:
    void OnCreate() final { OnCreated(); }
    void OnDestroy() final { OnDestroyed(); }
};

}  // namespace Varnholt::Framework
