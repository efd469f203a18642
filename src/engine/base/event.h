// Events whose listeners have owners. A listener is skipped and dropped once its owner is gone, and a dispatch runs
// the list as it stood when the dispatch began.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/statics.h"

namespace engine {

using Action = std::function<void()>;

// Names one added listener, for removing a lambda.
enum class ListenerId : uint64_t { None };

// The part of an event that does not depend on its arguments.
class EventBase {
public:
    void Remove(ListenerId id);
    void RemoveAll(const Tracked* owner);
    void Clear() { listeners.reset(); }
    size_t ListenerCount() const;
    bool HasListeners() const { return ListenerCount() > 0; }

protected:
    using FunctionKey = std::array<char, 2 * sizeof(void*)>;  // the bytes of a function or member pointer

    struct Listener {
        std::shared_ptr<void> callback;
        Handle owner;  // none for a listener that stays until it is removed
        FunctionKey key{};
        ListenerId id{};

        bool IsAlive() const { return owner == Handle{} || owner.IsAlive(); }
    };

    template <class F>
    static FunctionKey KeyOf(F function) {
        FunctionKey key{};
        if constexpr (std::is_pointer_v<F> || std::is_member_function_pointer_v<F>) {
            std::memcpy(key.data(), &function, sizeof function);
        }
        return key;
    }

    ListenerId Append(std::shared_ptr<void> callback, Handle owner, FunctionKey key);
    void RemoveLast(Handle owner, FunctionKey key);

    // Replaced, never changed, so that a dispatch keeps its list without copying it.
    std::shared_ptr<const std::vector<Listener>> listeners;

private:
    void Retain(const std::function<bool(const Listener&)>& keep);
    virtual void OnAdded() {}
};

template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    // A member function of the owner, or any callable that should end with the owner.
    template <class Owner, class F>
    ListenerId Add(Owner* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            auto call = [owner, function](Args... args) { (owner->*function)(args...); };
            return Append(std::make_shared<Callback>(call), owner->Id(), KeyOf(function));
        } else {
            return Append(std::make_shared<Callback>(function), owner->Id(), KeyOf(function));
        }
    }
    template <class Owner, class F>
    ListenerId Add(const Ref<Owner>& owner, F function) {
        return Add(&*owner, std::move(function));
    }
    // A listener without an owner: a static function, or a lambda whose captures outlive the event.
    template <class F>
    ListenerId Add(F function) {
        return Append(std::make_shared<Callback>(function), {}, KeyOf(function));
    }

    // A function that was added twice is removed once.
    template <class Owner, class F>
    requires std::is_pointer_v<F> || std::is_member_function_pointer_v<F>
    void Remove(Owner* owner, F function) { RemoveLast(owner->Id(), KeyOf(function)); }
    template <class R, class... Params>
    void Remove(R (*function)(Params...)) {
        RemoveLast({}, KeyOf(function));
    }
    using EventBase::Remove;

    // An exception from a listener ends the dispatch and reaches the caller.
    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.IsAlive()) (*static_cast<Callback*>(listener.callback.get()))(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }
};

// An event with static storage, which loses its listeners at shutdown.
template <class... Args>
class StaticEvent final : public Event<Args...>, StaticBase {
    void OnAdded() override { Enlist(); }
    void Reset() override { this->Clear(); }
};

}  // namespace engine
