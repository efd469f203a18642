// A static event that is raised on the main thread, but whose listeners may be added and removed on any.
#pragma once

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/event.h"
#include "engine/base/main_thread.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Listeners are as Event's: one with an owner ends with it. Unlike Event's, a listener is done with once Remove or
// Clear returns, whichever thread calls it and however many remove it at once: it won't run again, not even in a raise
// under way, and what it captured has been let go. So a removal waits for a call of it in progress on another thread,
// and for another thread that is letting it go, and a listener must not wait for a thread that may remove it. One made
// from inside the listener on the raising thread waits for nothing: its own calls end as they will, and the listener's
// callback goes with the last of them. Nor does a capture's destructor wait for its own letting go.
//
// A callback is let go outside the lock, on the thread that let go of the listener: the one that removed it, the raise
// that found its owner gone, or the end of its last call. So what a listener captured may add or remove listeners of
// the same event as it is destroyed.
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
        assert(engine::IsMainThread() && "a SharedEvent is raised on the main thread");
        for (const std::shared_ptr<Slot>& slot : LivingListeners()) {
            if (!slot->listener.IsAlive() || !Enter(*slot)) continue;
            const Call call{*this, slot};
            (*static_cast<Callback*>(slot->listener.callback.get()))(args...);
        }
    }

private:
    struct Slot {
        Listener listener;
        std::vector<std::thread::id> callers;  // one entry for each call in progress
        int waiters = 0;                       // removals that wait for its calls to end, and then let it go
        bool isRemoved = false;                // it stays listed until it has been let go
        std::thread::id releaser;              // the thread that took its callback to let it go
        bool isLetGo = false;                  // its callback is gone, and so is the slot from the list
    };
    // Ends a call of a listener, however it ends.
    struct Call {
        SharedEvent& event;
        const std::shared_ptr<Slot>& slot;
        ~Call() { event.Leave(slot); }
    };

    void Reset() override { Clear(); }

    ListenerId Join(Callback callback, Handle owner, FunctionKey key) {
        Enlist();
        const auto slot = std::make_shared<Slot>(Listener{std::make_shared<Callback>(std::move(callback)), owner, key});
        const std::lock_guard lock(mutex);
        const ListenerId id{++lastId};
        slot->listener.id = id;
        guarded.push_back(slot);
        return id;
    }

    void Drop(const std::function<bool(const Listener&)>& isDropped) {
        const std::thread::id self = std::this_thread::get_id();
        std::vector<std::shared_ptr<Slot>> dropped;
        std::unique_lock lock(mutex);
        for (const std::shared_ptr<Slot>& slot : guarded) {
            if (!isDropped(slot->listener)) continue;
            slot->isRemoved = true;
            ++slot->waiters;
            dropped.push_back(slot);
        }
        const auto isBusyElsewhere = [self](const std::shared_ptr<Slot>& slot) {
            const bool isBeingLetGo = !slot->listener.callback && !slot->isLetGo;
            return (isBeingLetGo && slot->releaser != self) ||
                   std::ranges::any_of(slot->callers, [self](std::thread::id caller) { return caller != self; });
        };
        settled.wait(lock, [&] { return std::ranges::none_of(dropped, isBusyElsewhere); });
        for (const std::shared_ptr<Slot>& slot : dropped) --slot->waiters;
        // Those still called here go as their last calls end, and those that this thread lets go already as that ends.
        std::erase_if(dropped, [](const std::shared_ptr<Slot>& slot) {
            return !slot->callers.empty() || !slot->listener.callback;
        });
        LetGo(lock, dropped);
    }

    // Takes out those whose owners are gone, and lets them go. A removed one is its remover's.
    std::vector<std::shared_ptr<Slot>> LivingListeners() {
        std::vector<std::shared_ptr<Slot>> living;
        std::vector<std::shared_ptr<Slot>> gone;
        std::unique_lock lock(mutex);
        for (const std::shared_ptr<Slot>& slot : guarded) {
            if (slot->isRemoved) continue;
            if (slot->listener.IsAlive() || !slot->callers.empty()) {
                living.push_back(slot);
            } else {
                slot->isRemoved = true;
                gone.push_back(slot);
            }
        }
        LetGo(lock, gone);
        return living;
    }

    // Lets go of the callbacks of removed listeners that nothing calls, outside the lock, as a capture's destructor may
    // add or remove listeners; then of their slots, and wakes the removals that wait for them.
    void LetGo(std::unique_lock<std::mutex>& lock, const std::vector<std::shared_ptr<Slot>>& slots) {
        if (slots.empty()) return;
        std::vector<std::shared_ptr<void>> callbacks;
        for (const std::shared_ptr<Slot>& slot : slots) {
            slot->releaser = std::this_thread::get_id();
            callbacks.push_back(std::move(slot->listener.callback));
        }
        lock.unlock();
        callbacks.clear();
        lock.lock();
        for (const std::shared_ptr<Slot>& slot : slots) slot->isLetGo = true;
        std::erase_if(guarded, [](const std::shared_ptr<Slot>& slot) { return slot->isLetGo; });
        settled.notify_all();
    }

    bool Enter(Slot& slot) {
        const std::lock_guard lock(mutex);
        if (slot.isRemoved) return false;
        slot.callers.push_back(std::this_thread::get_id());
        return true;
    }
    void Leave(const std::shared_ptr<Slot>& slot) {
        std::unique_lock lock(mutex);
        slot->callers.erase(std::ranges::find(slot->callers, std::this_thread::get_id()));
        if (!slot->isRemoved) return;
        settled.notify_all();
        // A removal that waits for this call lets it go.
        if (!slot->callers.empty() || slot->waiters > 0 || !slot->listener.callback) return;
        LetGo(lock, {slot});
    }

    std::mutex mutex;
    std::condition_variable settled;  // a call of a removed listener has ended, or it has been let go
    std::vector<std::shared_ptr<Slot>> guarded;
    uint64_t lastId = 0;
};

}  // namespace Varnholt::Framework::Core
