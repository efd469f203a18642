// A static event that is raised on the main thread, but whose listeners may be added and removed on any.
#pragma once

#include <mutex>

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Listeners are as Event's: one with an owner ends with it.
template <class... Args>
class SharedEvent final : EventBase, StaticBase {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback) { return Join(std::move(callback), {}, {}); }
    ListenerId Add(const Tracked* owner, Callback callback) { return Join(std::move(callback), owner->Id(), {}); }
    template <class Owner>
    ListenerId Add(Owner* owner, void (Owner::*function)(Args...)) {
        return Join([owner, function](Args... args) { (owner->*function)(args...); }, owner->Id(), KeyOf(function));
    }

    void Remove(ListenerId id) {
        Drop([id](const Listener& listener) { return listener.id == id; });
    }
    template <class Owner>
    void Remove(Owner* owner, void (Owner::*function)(Args...)) {
        Drop(
            [&](const Listener& listener) { return listener.owner == owner->Id() && listener.key == KeyOf(function); });
    }
    void Clear() {
        Drop([](const Listener&) { return true; });
    }

    // Whether an owner lives is known on the main thread only, so it is asked here and nowhere else.
    void operator()(Args... args) {
        for (const Listener& listener : LivingListeners()) {
            if (listener.IsAlive()) (*static_cast<Callback*>(listener.callback.get()))(args...);
        }
    }

private:
    void Reset() override { Clear(); }

    ListenerId Join(Callback callback, Handle owner, FunctionKey key) {
        Enlist();
        const std::lock_guard lock(mutex);
        guarded.push_back({std::make_shared<Callback>(std::move(callback)), owner, key, ListenerId{++lastId}});
        return ListenerId{lastId};
    }
    void Drop(const std::function<bool(const Listener&)>& isDropped) {
        const std::lock_guard lock(mutex);
        std::erase_if(guarded, isDropped);
    }
    std::vector<Listener> LivingListeners() {
        const std::lock_guard lock(mutex);
        std::erase_if(guarded, [](const Listener& listener) { return !listener.IsAlive(); });
        return guarded;
    }

    std::mutex mutex;
    std::vector<Listener> guarded;
    uint64_t lastId = 0;
};

}  // namespace Varnholt::Framework::Core
