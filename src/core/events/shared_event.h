// A static event that is raised on the main thread, but whose listeners may be added and removed on any.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Listeners are as Event's: one with an owner ends with it. Unlike Event's, a listener is done with once Remove or
// Clear returns, whichever thread calls it: it won't run again, not even in a raise under way, and what it captured
// may be let go. A removal made on another thread waits for a call of it that is in progress, so a listener must not
// wait for a thread that may remove it. One made by the raising thread, from inside a listener, waits for nothing:
// its own calls end as they will, and the listener's callback goes with the last of them.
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
        for (const std::shared_ptr<Slot>& slot : LivingListeners()) {
            if (!slot->listener.IsAlive() || !Enter(*slot)) continue;
            const Call call{*this, *slot};
            (*static_cast<Callback*>(slot->listener.callback.get()))(args...);
        }
    }

private:
    struct Slot {
        Listener listener;
        std::vector<std::thread::id> callers;  // one entry for each call in progress
        bool isRemoved = false;                // it stays listed until its calls have ended
    };
    // Ends a call of a listener, however it ends.
    struct Call {
        SharedEvent& event;
        Slot& slot;
        ~Call() { event.Leave(slot); }
    };

    void Reset() override { Clear(); }

    ListenerId Join(Callback callback, Handle owner, FunctionKey key) {
        Enlist();
        const std::lock_guard lock(mutex);
        const ListenerId id{++lastId};
        guarded.push_back(
            std::make_shared<Slot>(Listener{std::make_shared<Callback>(std::move(callback)), owner, key, id}));
        return id;
    }

    void Drop(const std::function<bool(const Listener&)>& isDropped) {
        const std::thread::id self = std::this_thread::get_id();
        std::vector<std::shared_ptr<void>> unused;  // let go once the lock is
        std::unique_lock lock(mutex);
        std::vector<std::shared_ptr<Slot>> dropped;  // held, as the raise may let go of one while this waits
        for (const std::shared_ptr<Slot>& slot : guarded) {
            if (!isDropped(slot->listener)) continue;
            slot->isRemoved = true;
            dropped.push_back(slot);
        }
        const auto isCalledElsewhere = [self](const std::shared_ptr<Slot>& slot) {
            return std::ranges::any_of(slot->callers, [self](std::thread::id caller) { return caller != self; });
        };
        settled.wait(lock, [&] { return std::ranges::none_of(dropped, isCalledElsewhere); });
        std::erase_if(guarded, [&](const std::shared_ptr<Slot>& slot) {
            if (!slot->isRemoved || !slot->callers.empty()) return false;
            unused.push_back(std::move(slot->listener.callback));
            return true;
        });
    }

    std::vector<std::shared_ptr<Slot>> LivingListeners() {
        const std::lock_guard lock(mutex);
        std::erase_if(guarded, [](const std::shared_ptr<Slot>& slot) {
            return !slot->listener.IsAlive() && slot->callers.empty();
        });
        return guarded;
    }

    bool Enter(Slot& slot) {
        const std::lock_guard lock(mutex);
        if (slot.isRemoved) return false;
        slot.callers.push_back(std::this_thread::get_id());
        return true;
    }
    void Leave(Slot& slot) {
        std::shared_ptr<void> unused;
        const std::lock_guard lock(mutex);
        slot.callers.erase(std::ranges::find(slot.callers, std::this_thread::get_id()));
        if (!slot.isRemoved) return;
        settled.notify_all();
        if (!slot.callers.empty()) return;
        unused = std::move(slot.listener.callback);
        std::erase_if(guarded, [&](const std::shared_ptr<Slot>& each) { return each.get() == &slot; });
    }

    std::mutex mutex;
    std::condition_variable settled;  // a call of a removed listener has ended
    std::vector<std::shared_ptr<Slot>> guarded;
    uint64_t lastId = 0;
};

}  // namespace Varnholt::Framework::Core
