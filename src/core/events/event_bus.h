// Publish and subscribe, keyed by the type of the message.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class EventBus {
public:
    // Shared, so that it has an identity to unsubscribe by. An empty one is skipped.
    template <class T>
    using Listener = std::shared_ptr<const std::function<void(const T&)>>;

    template <class T>
    static Listener<T> MakeListener(std::function<void(const T&)> function) {
        return std::make_shared<const std::function<void(const T&)>>(std::move(function));
    }

    template <class T>
    static void Subscribe(Listener<T> listener) {
        _subscribers<T>->listeners.push_back(std::move(listener));
        ++_subscribers<T>->version;
    }

    template <class T>
    static void Unsubscribe(const Listener<T>& listener) {
        auto& listeners = _subscribers<T>->listeners;
        const auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found == listeners.end()) return;
        listeners.erase(found);
        ++_subscribers<T>->version;
    }

    // Throws std::logic_error when a listener changes the subscriptions to T.
    template <class T>
    static void Publish(const T& message) {
        const Subscribers<T>& subscribers = *_subscribers<T>;
        const unsigned version = subscribers.version;
        for (Listener<T> listener : subscribers.listeners) {  // a copy: the listener may unsubscribe itself
            if (listener && *listener) (*listener)(message);
            if (subscribers.version != version) throw std::logic_error("Subscriptions changed during a publish");
        }
    }

private:
    template <class T>
    struct Subscribers {
        std::vector<Listener<T>> listeners;
        unsigned version = 0;
    };
    template <class T>
    static inline Static<Subscribers<T>> _subscribers;
};

}  // namespace Varnholt::Framework::Core
