/*
 * Adds and removes listeners by copying the list, editing the copy and swapping it in, which
 * leaves a running dispatch undisturbed. Removal by id, owner or function ends in Retain. Append
 * and Retain also shed listeners whose owner is gone; until then these stay listed but are not
 * counted.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace engine {

ListenerId EventBase::Append(std::shared_ptr<void> callback, Handle owner, FunctionKey key) {
    // One counter serves all events and is raised before use, so the first id is 1 and None stays
    // free.
    static uint64_t lastId = 0;
    auto list = listeners ? *listeners : std::vector<Listener>();
    std::erase_if(list, [](const Listener& listener) { return !listener.IsAlive(); });
    list.push_back({std::move(callback), owner, key, ListenerId{++lastId}});
    listeners = std::make_shared<const std::vector<Listener>>(std::move(list));
    OnAdded();
    return ListenerId{lastId};
}

void EventBase::Retain(const std::function<bool(const Listener&)>& keep) {
    if (!listeners) return;
    auto list = *listeners;
    std::erase_if(list, [&](const Listener& listener) { return !listener.IsAlive() || !keep(listener); });
    listeners = std::make_shared<const std::vector<Listener>>(std::move(list));
}

void EventBase::Remove(ListenerId id) {
    Retain([id](const Listener& listener) { return listener.id != id; });
}

void EventBase::RemoveAll(const Tracked* owner) {
    Retain([id = owner->Id()](const Listener& listener) { return listener.owner != id; });
}

void EventBase::RemoveLast(Handle owner, FunctionKey key) {
    if (!listeners) return;
    // Searches from the end, so of two equal additions the newer goes and the older stays.
    const auto last = std::find_if(listeners->rbegin(), listeners->rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.key == key;
    });
    if (last != listeners->rend()) Remove(last->id);
}

size_t EventBase::ListenerCount() const {
    return listeners ? std::ranges::count_if(*listeners, &Listener::IsAlive) : 0;
}

}  // namespace engine
