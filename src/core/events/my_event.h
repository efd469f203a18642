// Event objects that count their dispatches.
#pragma once

#include <any>
#include <concepts>
#include <stdexcept>
#include <tuple>

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class AbstractEvent {
public:
    virtual ~AbstractEvent() = default;

    int DispatchCount() const { return dispatchCount; }
    void SetDispatchCount(int count) {
        OnChanged();
        dispatchCount = count;
    }
    virtual bool HasDuplicateParameterTypes() const = 0;

protected:
    void OnDispatch() { SetDispatchCount(dispatchCount + 1); }
    virtual void OnChanged() {}

    int dispatchCount = 0;
};

template <class... Args>
class MyEvent : public AbstractEvent {
public:
    // Takes what Event::Add takes: (this, &Class::Method), (owner, lambda) or a function.
    template <class... Listener>
    ListenerId AddListener(Listener&&... listener) {
        OnChanged();
        return onTrigger.Add(std::forward<Listener>(listener)...);
    }
    // Removes the last addition of that listener, if there is one.
    template <class... Listener>
    void RemoveListener(Listener&&... listener) {
        onTrigger.Remove(std::forward<Listener>(listener)...);
    }

    // An exception from a listener reaches the caller, and the dispatch is not counted.
    void Dispatch(Args... args) {
        onTrigger.Invoke(args...);
        OnDispatch();
    }
    template <std::same_as<std::any> Untyped>
    requires(sizeof...(Args) == 1) void Dispatch(const Untyped&) {
        throw std::logic_error("Dispatching an untyped value is not implemented");
    }

    // Only the first three parameters are compared.
    bool HasDuplicateParameterTypes() const override { return AreSame<0, 1>() || AreSame<0, 2>() || AreSame<1, 2>(); }

protected:
    Event<Args...> onTrigger;

private:
    template <std::size_t First, std::size_t Second>
    static constexpr bool AreSame() {
        using Types = std::tuple<Args...>;
        if constexpr (Second < sizeof...(Args)) {
            return std::is_same_v<std::tuple_element_t<First, Types>, std::tuple_element_t<Second, Types>>;
        }
        return false;
    }
};

// A MyEvent with static storage, which loses its listeners and its count at shutdown.
template <class... Args>
class StaticMyEvent final : public MyEvent<Args...>, StaticBase {
    void OnChanged() override { Enlist(); }
    void Reset() override {
        this->onTrigger.Clear();
        this->dispatchCount = 0;
    }
};

}  // namespace Varnholt::Framework::Core
